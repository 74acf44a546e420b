#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace VostDigital::TavioStudio::Sample {

// Runs the controller's refresh behind its loading overlay, and tells how it ended: done when
// every post and every fetch was answered, awaited when the overlay went before some answer came,
// and otherwise unreached. A press while one runs does nothing.
class SendAndFetch : public Component {
  REFLECTED(SendAndFetch, Component)

 public:
  // True from the press until the end.
  Event<bool> OnBusyChanged;
  Event<> OnDone, OnAwaited, OnUnreached;

  void Run();

 protected:
  // Leaving the page ends the wait, not the refresh.
  void OnDisable() override;

 private:
  Routine RunCoroutine();
  void Stopped();

  bool running_ = false;
};

}  // namespace VostDigital::TavioStudio::Sample
