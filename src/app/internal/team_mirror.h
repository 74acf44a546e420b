#pragma once

#include "engine/core/routine.h"

// Copies the records and pictures of a team's members onto the device, so that each can sign in and
// work without a connection. Their unsent work and the signed-in player's stamps are left alone.
namespace VostDigital::TavioStudio::TeamMirror {

// For the current team, after the run that is under way.
Routine Run();

}  // namespace VostDigital::TavioStudio::TeamMirror
