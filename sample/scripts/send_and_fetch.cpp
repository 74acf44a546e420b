#include "sample/scripts/send_and_fetch.h"

#include "app/app_controller.h"
#include "engine/reflection/reflect.h"
#include "records/messenger/messenger_manager.h"

namespace VostDigital::TavioStudio::Sample {

REFLECT(SendAndFetch) {
  REFLECT_FIELD(OnBusyChanged);
  REFLECT_FIELD(OnDone);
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
  failed_ = false;
  OnBusyChanged.Invoke(true);
  MessengerManager::OnNetworkErrorOccurred().AddListener(this, [this] { failed_ = true; });
  co_await AppController::Current().CallPlayerForcePostAndRefreshAllDirtyData();
  // The refresh does not wait for its fetch of the messages, nor for the post of what that
  // fetch marks delivered.
  co_await WaitUntil(
      [] { return !MessengerManager::isGettingData() && !MessengerManager::isPosting(); });
  const bool failed = failed_ || AppController::Current().HasUnsentData();
  Stopped();
  (failed ? OnUnreached : OnDone).Invoke();
}

void SendAndFetch::Stopped() {
  running_ = false;
  MessengerManager::OnNetworkErrorOccurred().RemoveListenersOf(this);
  OnBusyChanged.Invoke(false);
}

}  // namespace VostDigital::TavioStudio::Sample
