#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "device/app_services.h"
#include "engine/scene/component.h"

namespace VostDigital::TavioStudio {

// The only code that talks to the analytics, push and crash-report services. Its object outlives
// scene changes. Failures are logged and go no further.
class AppServicesController : public Component {
  REFLECTED(AppServicesController, Component)

 public:
  using DynamicTokenEvent = Event<const std::string&>;
  using DynamicMessageEvent = Event<const PushMessage&>;

  enum class ParameterType { String = 1, Long = 2, Double = 3 };
  struct Parameter {
    // Which of the values is sent. With any other type the parameter is left out.
    ParameterType type = ParameterType::String;
    std::string name, stringValue;
    std::int64_t longValue = 0;
    double doubleValue = 0;
  };

  DynamicTokenEvent onTokenReceived;
  DynamicMessageEvent onMessageReceived;

  // The one that woke last; null when there is none.
  static AppServicesController* instance();

  bool isServicesAvailable() const { return available_; }
  bool isServicesInitialized() const { return servicesApp_ != nullptr; }
  // Null until the services are initialized.
  AppServices* servicesApp() const { return servicesApp_; }
  const std::string& messagingToken() const { return messagingToken_; }

  // Refused until the dependency check has succeeded. A later call only changes the user.
  void InitializeServices(const std::string& userId);
  // True when the task completed.
  static bool LogTaskCompletion(const ServiceTask& task, const std::string& operation);
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const PushMessage& message);

  // These work whether or not the services are available or initialized.
  void LogAnalyticsEvent(const std::string& name);
  void LogAnalyticsEvent(const std::string& name, const std::string& parameter, std::int32_t value);
  void LogAnalyticsEvent(const std::string& name, const std::string& parameter, std::int64_t value);
  void LogAnalyticsEvent(const std::string& name, const std::string& parameter, double value);
  void LogAnalyticsEvent(const std::string& name, const std::string& parameter,
                         const std::string& value);
  void LogAnalyticsEvent(const std::string& name, const std::vector<Parameter>& parameters);
  void SetAnalyticsUserProperty(const std::string& name, const std::string& property);
  void SetAnalyticsCurrentScreen(const std::string& screenName, const std::string& screenClass);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void InitializeAnalytics(AppServices& services);
  void InitializeMessaging(AppServices& services);
  void InitializeCrashReports(AppServices& services);

  AppServices* servicesApp_ = nullptr;
  std::string userId_, messagingToken_;
  bool available_ = false;
};

}  // namespace VostDigital::TavioStudio
