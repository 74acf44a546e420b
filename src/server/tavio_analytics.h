#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/app_services_controller.h"

namespace VostDigital::TavioStudio {

// Forwards to the AppServicesController, and does nothing when there is none.
struct TavioAnalytics {
  static void SetUserProperty(const std::string& name, const std::string& property);
  static void SetCurrentScreen(const std::string& screenName, const std::string& screenClass);

  static void LogEvent(const std::string& name,
                       const std::vector<AppServicesController::Parameter>& parameters = {});
  // The value is an integer, a floating-point number or a text.
  static void LogEvent(const std::string& name, const std::string& parameter, const auto& value) {
    if (auto* services = AppServicesController::instance())
      services->LogAnalyticsEvent(name, parameter, value);
  }
};

// Sends one event that the scene describes.
class TavioAnalyticsBehaviour : public Component {
  REFLECTED(TavioAnalyticsBehaviour, Component)

 public:
  enum class ParameterType { None, String, Long, Double };

  std::string eventName;
  ParameterType eventParameterType = ParameterType::None;
  std::string eventParameterName;
  std::string eventParameterStringValue;
  std::int64_t eventParameterLongValue = 0;
  double eventParameterDoubleValue = 0;
  bool autoSendOnStart = false;

  void LogEvent();

 protected:
  void Start() override;
};

}  // namespace VostDigital::TavioStudio
