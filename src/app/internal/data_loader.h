#pragma once

#include "engine/core/routine.h"

// Runs after sign-in and language choice: posts what is unsent, fetches what has changed, and
// downloads the first media. Whatever fails, it goes on with what the device has.
namespace VostDigital::TavioStudio::DataLoader {

// Takes the place of a run that is under way. It ends by raising OnDataLoadFinished, or
// OnWaitingForDownloadList when the learner is to choose the downloads.
RoutineHandle Start();

}  // namespace VostDigital::TavioStudio::DataLoader
