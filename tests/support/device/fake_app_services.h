/*
 * Stands in for the analytics, messaging and crash services. Calls that only tell it something are
 * noted in fields for the test to read. The two that expect an answer post it to the frame loop,
 * so the callback runs after the call has returned, as a caller of a slow service must expect.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "device/app_services.h"
#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"

namespace VostDigital {

// A test raises `tokenReceived` and `messageReceived` itself.
struct FakeAppServices final : AppServices {
  // What it answers.
  DependencyStatus dependencies;
  ServiceTask permissionRequest;

  // What it was told.
  bool analyticsEnabled = false, tokenRegistrationEnabled = false, crashReportsEnabled = false;
  int permissionRequests = 0;
  // Empty means that no id was ever set, which differs from an id set to empty text.
  std::optional<std::string> analyticsUserId, crashUserId;
  // A repeated name keeps just its last value, while the two lists below keep every call in order,
  // repeats included.
  std::map<std::string, std::string> userProperties;
  std::vector<std::pair<std::string, std::string>> screens;
  std::vector<std::pair<std::string, std::vector<AnalyticsParameter>>> events;

  std::string name() const override { return "Test services"; }
  void CheckDependencies(std::function<void(DependencyStatus)> done) override {
    // The answer is copied at this moment. A test must set `dependencies` before the call, because
    // a later change does not reach a posted answer.
    Service<FrameLoop>().Post(std::bind_front(std::move(done), dependencies));
  }

  void SetAnalyticsEnabled(bool enabled) override { analyticsEnabled = enabled; }
  void SetAnalyticsUserId(const std::string& userId) override { analyticsUserId = userId; }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    userProperties[name] = value;
  }
  void SetCurrentScreen(const std::string& name, const std::string& screenClass) override {
    screens.emplace_back(name, screenClass);
  }
  void LogEvent(const std::string& name,
                const std::vector<AnalyticsParameter>& parameters) override {
    events.emplace_back(name, parameters);
  }

  void SetTokenRegistrationEnabled(bool enabled) override { tokenRegistrationEnabled = enabled; }
  void RequestNotificationPermission(std::function<void(ServiceTask)> done) override {
    // Counted at once, so the request shows before its answer has been delivered.
    ++permissionRequests;
    Service<FrameLoop>().Post(std::bind_front(std::move(done), permissionRequest));
  }

  void SetCrashReportsEnabled(bool enabled) override { crashReportsEnabled = enabled; }
  void SetCrashUserId(const std::string& userId) override { crashUserId = userId; }
};

}  // namespace VostDigital
