/*
 * Passes analytics calls on to the current AppServicesController, looked up anew at each call, so
 * an event sent while there is none is dropped and not queued. TavioAnalyticsBehaviour builds such
 * a call from its reflected fields, either at Start or when its LogEvent operation is invoked.
 */
#include "server/tavio_analytics.h"

#include "engine/reflection/reflect.h"

namespace VostDigital::TavioStudio {

void TavioAnalytics::SetUserProperty(const std::string& name, const std::string& property) {
  if (auto* services = AppServicesController::instance())
    services->SetAnalyticsUserProperty(name, property);
}

void TavioAnalytics::SetCurrentScreen(const std::string& screenName,
                                      const std::string& screenClass) {
  if (auto* services = AppServicesController::instance())
    services->SetAnalyticsCurrentScreen(screenName, screenClass);
}

void TavioAnalytics::LogEvent(const std::string& name,
                              const std::vector<AppServicesController::Parameter>& parameters) {
  if (auto* services = AppServicesController::instance())
    services->LogAnalyticsEvent(name, parameters);
}

REFLECT(TavioAnalyticsBehaviour) {
  REFLECT_FIELD(eventName);
  REFLECT_FIELD(eventParameterType);
  REFLECT_FIELD(eventParameterName);
  REFLECT_FIELD(eventParameterStringValue);
  REFLECT_FIELD(eventParameterLongValue);
  REFLECT_FIELD(eventParameterDoubleValue);
  REFLECT_FIELD(autoSendOnStart);
  REFLECT_OPERATION(LogEvent);
}

void TavioAnalyticsBehaviour::Start() {
  // Nothing records that the event was sent, so a later LogEvent sends it again.
  if (autoSendOnStart) LogEvent();
}

// Reads only the value field that the type selects: with Long and a long value of 3 it sends 3,
// whatever the text and double fields hold.
void TavioAnalyticsBehaviour::LogEvent() {
  switch (eventParameterType) {
    case ParameterType::String:
      return TavioAnalytics::LogEvent(eventName, eventParameterName, eventParameterStringValue);
    case ParameterType::Long:
      return TavioAnalytics::LogEvent(eventName, eventParameterName, eventParameterLongValue);
    case ParameterType::Double:
      return TavioAnalytics::LogEvent(eventName, eventParameterName, eventParameterDoubleValue);
    // None sends the bare event and ignores eventParameterName.
    default:
      return TavioAnalytics::LogEvent(eventName);
  }
}

}  // namespace VostDigital::TavioStudio
