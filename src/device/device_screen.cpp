/*
 * Takes the screen's size from the stage, afresh at every call.
 */
#include "device/device_screen.h"

#include "engine/core/runtime.h"
#include "engine/graphics/stage.h"

namespace VostDigital {

Vector2 DeviceScreen::size() const { return Service<Stage>().screenSize(); }

}  // namespace VostDigital
