#pragma once

#include "engine/core/routine.h"

// What is done to all of the learner's stores at once. Work that the server has not confirmed is
// never deleted: it stays in its owner's files and goes with that owner's next data load.
namespace VostDigital::TavioStudio::UnsentData {

// These post once, after any post that is under way, and end when all have been answered.
Routine PostAll();
// Whether a store that PostAll posts holds work that the server has not confirmed.
bool IsAnyUnsent();
Routine PostTutee();
// For the data load: tries three times, then reports what is left to the server. It ends after
// 20 s whatever the server does; the posts under way go on by themselves.
Routine PostInsistently();

// Ends the player's use of the device: the polls, the local records and the cached sign-in.
Routine PostAndDelete();
// Has the local records fetched again, and ends when each fetch has been answered or has failed.
// Each store's copy stays as it is until its own answer takes its place, so a refresh that fails
// takes nothing from the device.
Routine PostAndRefresh();
// Whether every post and every fetch of the last refresh to end was answered. For one behind the
// overlay it ends when the overlay goes.
bool WasLastRefreshAnswered();
// Whether its overlay went while some answer was still awaited.
bool IsLastRefreshAwaited();
// Drops the tutee's internals, at a change of tutee. What is unsent stays in the tutee's files.
void DeleteConfirmedOfTutee();

// The overlay waits 7.5 s at most for the answers, whatever the network does, and then stays 2 s.
// The refresh goes on behind it, and what comes later is taken in.
Routine RefreshBehindOverlay();
Routine Logout();

}  // namespace VostDigital::TavioStudio::UnsentData
