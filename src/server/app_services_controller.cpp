#include "server/app_services_controller.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_object.h"
#include "server/log_privacy.h"

namespace VostDigital::TavioStudio {
namespace {

struct ServicesControllerInstance {
  Ref<AppServicesController> controller;
};

}  // namespace

REFLECT(AppServicesController) {
  REFLECT_FIELD(onTokenReceived);
  REFLECT_FIELD(onMessageReceived);
  REFLECT_OPERATION(InitializeServices);
  REFLECT_OVERLOAD(LogAnalyticsEvent, const std::string&);
}

AppServicesController* AppServicesController::instance() {
  return Service<ServicesControllerInstance>().controller;
}

void AppServicesController::Awake() {
  Service<ServicesControllerInstance>().controller = this;
  sceneObject().SurviveSceneLoads();
}

void AppServicesController::Start() {
  Service<AppServices>().CheckDependencies([self = Ref(this)](const DependencyStatus& status) {
    if (!status.available) {
      Log::Error("Could not resolve all {} dependencies: {}", Service<AppServices>().name(),
                 status.name);
    }
    if (self) self->available_ = status.available;
  });
}

void AppServicesController::InitializeServices(const std::string& userId) {
  AppServices& services = Service<AppServices>();
  if (!available_) {
    return Log::Error("Will not initialize {} because it is not available.", services.name());
  }
  const bool isAnotherUser = std::exchange(userId_, userId) != userId;
  if (isServicesInitialized()) {
    Log::Message("{} is already initialized.", services.name());
    // Or the next user of the device would be reported under the first one's id.
    if (isAnotherUser) {
      services.SetAnalyticsUserId(userId);
      services.SetCrashUserId(userId);
    }
    return;
  }
  InitializeAnalytics(services);
  InitializeMessaging(services);
  InitializeCrashReports(services);
  servicesApp_ = &services;
}

void AppServicesController::InitializeAnalytics(AppServices& services) {
  services.SetAnalyticsEnabled(true);
  if (userId_.empty()) {
    Log::Warning("Will not set {} analytics user id because current logged in user is null.",
                 services.name());
  } else {
    services.SetAnalyticsUserId(userId_);
    Log::Message("Setting {} analytics user id \"{}\".", services.name(), kHidden);
  }
  Log::Message("{} Analytics initialized.", services.name());
}

void AppServicesController::InitializeMessaging(AppServices& services) {
  services.SetTokenRegistrationEnabled(true);
  services.messageReceived.AddListener(
      this, std::bind_front(&AppServicesController::OnMessageReceived, this));
  services.tokenReceived.AddListener(
      this, std::bind_front(&AppServicesController::OnTokenReceived, this));
  services.RequestNotificationPermission(
      [](const ServiceTask& task) { LogTaskCompletion(task, "RequestPermissionAsync"); });
  Log::Message("{} Messaging initialized.", services.name());
}

void AppServicesController::InitializeCrashReports(AppServices& services) {
  services.SetCrashReportsEnabled(true);
  if (userId_.empty()) {
    Log::Warning("Will not set the crash report user id because no user is signed in.");
  } else {
    services.SetCrashUserId(userId_);
    Log::Message("Setting crash report user id \"{}\".", kHidden);
  }
  Log::Message("Crash reporting initialized.");
}

bool AppServicesController::LogTaskCompletion(const ServiceTask& task,
                                              const std::string& operation) {
  switch (task.state) {
    case ServiceTask::State::Canceled:
      Log::Error("Operation \"{}\" canceled.", operation);
      break;
    case ServiceTask::State::Faulted:
      Log::Error("Operation \"{}\" encounted an error.", operation);
      for (const auto& [code, text] : task.faults) {
        Log::Error("{}\n{}", code.empty() ? "" : fmt::format("Error.{}: ", code), text);
      }
      break;
    case ServiceTask::State::Completed:
      Log::Debug("Operation \"{}\" completed.", operation);
      return true;
    case ServiceTask::State::Running:
      break;
  }
  return false;
}

void AppServicesController::OnTokenReceived(const std::string& token) {
  Log::Debug("AppServicesController: received a registration token.");
  messagingToken_ = token;
  onTokenReceived.Invoke(token);
}

void AppServicesController::OnMessageReceived(const PushMessage& message) {
  Log::Debug("AppServicesController: received a new message: {}.", message.id);
  onMessageReceived.Invoke(message);
}

void AppServicesController::LogAnalyticsEvent(const std::string& name) {
  Service<AppServices>().LogEvent(name, {});
}

void AppServicesController::LogAnalyticsEvent(const std::string& name, const std::string& parameter,
                                              std::int32_t value) {
  LogAnalyticsEvent(name, parameter, std::int64_t{value});
}

void AppServicesController::LogAnalyticsEvent(const std::string& name, const std::string& parameter,
                                              std::int64_t value) {
  Service<AppServices>().LogEvent(name, {{parameter, value}});
}

void AppServicesController::LogAnalyticsEvent(const std::string& name, const std::string& parameter,
                                              double value) {
  Service<AppServices>().LogEvent(name, {{parameter, value}});
}

void AppServicesController::LogAnalyticsEvent(const std::string& name, const std::string& parameter,
                                              const std::string& value) {
  Service<AppServices>().LogEvent(name, {{parameter, value}});
}

void AppServicesController::LogAnalyticsEvent(const std::string& name,
                                              const std::vector<Parameter>& parameters) {
  std::vector<AnalyticsParameter> typed;
  for (const Parameter& parameter : parameters) {
    switch (parameter.type) {
      case ParameterType::String:
        typed.push_back({parameter.name, parameter.stringValue});
        break;
      case ParameterType::Long:
        typed.push_back({parameter.name, parameter.longValue});
        break;
      case ParameterType::Double:
        typed.push_back({parameter.name, parameter.doubleValue});
        break;
    }
  }
  Service<AppServices>().LogEvent(name, typed);
}

void AppServicesController::SetAnalyticsUserProperty(const std::string& name,
                                                     const std::string& property) {
  Service<AppServices>().SetUserProperty(name, property);
}

void AppServicesController::SetAnalyticsCurrentScreen(const std::string& screenName,
                                                      const std::string& screenClass) {
  Service<AppServices>().SetCurrentScreen(screenName, screenClass);
}

}  // namespace VostDigital::TavioStudio
