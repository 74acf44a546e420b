#pragma once

#include "device/app_services.h"
#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"

namespace VostDigital {

// Sends nothing anywhere and keeps nothing. It has no push token to give, so the server is never
// told to push. Debug builds show the names of events and screens in the log.
class LocalAppServices final : public AppServices {
 public:
  std::string name() const override { return "Local app services"; }
  void CheckDependencies(std::function<void(DependencyStatus)> done) override {
    Service<FrameLoop>().Post(std::bind_front(std::move(done), DependencyStatus()));
  }

  void SetAnalyticsEnabled(bool) override {}
  void SetAnalyticsUserId(const std::string&) override {}
  void SetUserProperty(const std::string&, const std::string&) override {}
  void SetCurrentScreen(const std::string& name, const std::string&) override {
    Log::Debug("Analytics screen \"{}\".", name);
  }
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>&) override {
    Log::Debug("Analytics event \"{}\".", name);
  }

  void SetTokenRegistrationEnabled(bool) override {}
  void RequestNotificationPermission(std::function<void(ServiceTask)> done) override {
    Service<FrameLoop>().Post(std::bind_front(std::move(done), ServiceTask()));
  }

  void SetCrashReportsEnabled(bool) override {}
  void SetCrashUserId(const std::string&) override {}
};

}  // namespace VostDigital
