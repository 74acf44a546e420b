#include "store/internal_base.h"

#include "foundation/text/strings.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio {

RoutineHandle StoreInternal::StartRoutine(Routine routine) {
  return Own(AppState::Current().StartRoutine(std::move(routine)));
}

RoutineHandle StoreInternal::Own(RoutineHandle routine) {
  std::erase_if(routines_, [](const RoutineHandle& held) { return !held.isRunning(); });
  routines_.push_back(routine);
  return routine;
}

void StoreInternal::StopRoutines() {
  for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

bool StoreInternal::MayAct(std::string_view action) const {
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
