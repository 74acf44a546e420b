#include "prefs/store/store_engine.h"

#include "foundation/text/strings.h"

namespace VostDigital::TavioStudio {

RoutineHandle StoreEngine::StartRoutine(Routine routine) {
  return Own(AppState::Current().StartRoutine(std::move(routine)));
}

RoutineHandle StoreEngine::Own(RoutineHandle routine) {
  std::erase_if(routines_, [](const RoutineHandle& held) { return !held.isRunning(); });
  routines_.push_back(routine);
  return routine;
}

void StoreEngine::StopRoutines() {
  for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

bool StoreEngine::MayAct(std::string_view action) const {
  if (!AppState::instance() || IsBlank(owner_.appId)) {
    Log::Error("Will not {} because AppId is null.", action);
    return false;
  }
  if (IsBlank(owner_.username)) {
    Log::Error("Will not {} because current logged in user is null.", action);
    return false;
  }
  return owner_.isSignedIn();
}

}  // namespace VostDigital::TavioStudio
