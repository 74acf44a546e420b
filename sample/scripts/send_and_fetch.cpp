/*
 * Runs one refresh at a time: `running_` is set before the wait and cleared by Stopped, which also
 * tells the listeners, whether the refresh ends or the component is disabled first.
 */
#include "sample/scripts/send_and_fetch.h"

#include "app/app_controller.h"
#include "engine/reflection/reflect.h"

namespace VostDigital::TavioStudio::Sample {

REFLECT(SendAndFetch) {
  REFLECT_FIELD(OnBusyChanged);
  REFLECT_FIELD(OnDone);
  REFLECT_FIELD(OnAwaited);
  REFLECT_FIELD(OnUnreached);
  REFLECT_OPERATION(Run);
}

void SendAndFetch::Run() {
  if (!running_) StartRoutine(RunCoroutine());
}

void SendAndFetch::OnDisable() {
  if (running_) Stopped();
}

Routine SendAndFetch::RunCoroutine() {
  running_ = true;
  OnBusyChanged.Invoke(true);
  AppController& app = AppController::Current();
  co_await app.CallPlayerForcePostAndRefreshAllDirtyData();
  // Both are read before Stopped, since a listener of OnBusyChanged may start another refresh.
  const bool answered = app.WasLastRefreshAnswered();
  const bool awaited = app.IsLastRefreshAwaited();
  Stopped();
  (answered ? OnDone : (awaited ? OnAwaited : OnUnreached)).Invoke();
}

void SendAndFetch::Stopped() {
  // Cleared before the event, so that a listener can call Run at once.
  running_ = false;
  OnBusyChanged.Invoke(false);
}

}  // namespace VostDigital::TavioStudio::Sample
