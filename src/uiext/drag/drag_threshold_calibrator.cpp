/*
 * Converts a length in centimetres to the pixel drag threshold of the settings on the same object,
 * and does nothing without them.
 */
#include "uiext/drag/drag_threshold_calibrator.h"

#include "device/device_screen.h"
#include "engine/core/runtime.h"
#include "engine/input/event_system.h"
#include "engine/reflection/reflect.h"

namespace VostDigital::Libs::UIExtensions {

REFLECT(DragThresholdCalibrator) {
  REFLECT_FIELD(dragThreshold);
  REFLECT_OVERLOAD(SetDragThreshold);
  REFLECT_OVERLOAD(SetDragThreshold, float);
}

void DragThresholdCalibrator::SetDragThreshold(float centimetres) {
  auto* eventSystem = sceneObject().GetComponent<EventSystemSettings>();
  if (!eventSystem) return;
  const float density = Service<DeviceScreen>().density();
  if (density <= 0) return Log::Warning("Could not calibrate the EventSystem drag threshold.");
  // An inch is 2.54 centimetres: 0.25 centimetres at 160 pixels per inch is about 15.7, so 16
  // pixels.
  eventSystem->setPixelDragThreshold(RoundToInt(centimetres / 2.54f * density));
}

}  // namespace VostDigital::Libs::UIExtensions
