#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/event.h"

namespace VostDigital {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
  bool operator==(const AnalyticsParameter&) const = default;
};

struct PushMessage {
  std::string id;
  std::map<std::string, std::string> data;
};

struct DependencyStatus {
  bool available = true;
  std::string name = "Available";
};

// How something that the services did in the background ended.
struct ServiceTask {
  enum class State { Running, Completed, Canceled, Faulted };
  struct Fault {
    // The name of the messaging error; empty for a fault that is not the service's own.
    std::string code;
    std::string text;
  };

  State state = State::Completed;
  std::vector<Fault> faults;
};

// Push messages, analytics and crash reports. Callbacks and events come inside a later frame; a
// callback can outlive its caller, so it holds components by Ref.
class AppServices {
 public:
  virtual ~AppServices() = default;

  Event<const std::string&> tokenReceived;
  Event<const PushMessage&> messageReceived;

  // For log lines.
  virtual std::string name() const = 0;
  virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;

  virtual void SetAnalyticsEnabled(bool enabled) = 0;
  virtual void SetAnalyticsUserId(const std::string& userId) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetCurrentScreen(const std::string& name, const std::string& screenClass) = 0;
  virtual void LogEvent(const std::string& name,
                        const std::vector<AnalyticsParameter>& parameters) = 0;

  virtual void SetTokenRegistrationEnabled(bool enabled) = 0;
  virtual void RequestNotificationPermission(std::function<void(ServiceTask)> done) = 0;

  virtual void SetCrashReportsEnabled(bool enabled) = 0;
  virtual void SetCrashUserId(const std::string& userId) = 0;
};

}  // namespace VostDigital
