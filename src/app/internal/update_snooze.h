#pragma once

#include <string>

#include "engine/core/routine.h"

// "Update later": it holds for the current language, for the app's number of local calendar days.
namespace VostDigital::TavioStudio::UpdateSnooze {

// Also when the stored moment is no date.
bool IsRunning();
// Asks, with a second button that starts the snooze and sets the controller's isUpdateSnoozed.
Routine Offer(std::string title, std::string message, std::string goOnCaption);

}  // namespace VostDigital::TavioStudio::UpdateSnooze
