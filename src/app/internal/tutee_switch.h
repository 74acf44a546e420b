#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"

// Selects the tutee whom the tutor acts for, and loads that tutee's records. Of the tutee before,
// only work that could not be posted stays on the device; it is posted at their next selection.
namespace VostDigital::TavioStudio::TuteeSwitch {

// After the switch that is under way. An empty name selects nobody.
RoutineHandle Start(std::string tuteeUsername);
// `done` may be empty.
Routine BehindOverlay(std::string tuteeUsername, std::function<void()> done);

}  // namespace VostDigital::TavioStudio::TuteeSwitch
