#pragma once

#include <cstdint>

#include "engine/core/routine.h"

// Runs after sign-in and language choice: posts what is unsent, fetches what has changed, and
// downloads the first media. Whatever fails, it goes on with what the device has.
namespace VostDigital::TavioStudio::DataLoader {

// Takes the place of a run that is under way. It ends by raising OnDataLoadFinished, or
// OnWaitingForDownloadList when the learner is to choose the downloads.
RoutineHandle Start();

// The loader's own download of the first branches while it runs, when the node's download point is
// one of those that it fetches, in the app and language of now; none otherwise. A page of those
// branches waits for it, since offering the learner the same files again would ask for bytes that
// are already on their way.
RoutineHandle DownloadOfBranch(std::uint64_t nodeId);

}  // namespace VostDigital::TavioStudio::DataLoader
