#pragma once

#include <utility>

#include "app/app_controller.h"

namespace VostDigital::TavioStudio {

// Covers the screen while the work runs, if it lasts long enough to be noticed.
inline Routine BehindLoadingOverlay(Routine work) {
  AppController& app = AppController::Current();
  app.ShowLoadingOverlay(false);
  co_await WaitForEndOfFrame();
  // As a routine of its own it cannot leave the overlay up by failing.
  co_await app.StartRoutine(std::move(work));
  app.HideLoadingOverlay();
  co_await WaitForEndOfFrame();
}

}  // namespace VostDigital::TavioStudio
