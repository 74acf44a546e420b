#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace VostDigital::TavioStudio::Sample {

// Tells, once a recording has ended, whether it left a take: without a microphone a recorder runs
// and stops as it does with one, and leaves nothing to hear. A recorder's events call the three
// operations in the order in which it raises them.
class TakeCheck : public Component {
  REFLECTED(TakeCheck, Component)

 public:
  // From Ended.
  Event<> OnTake, OnNoTake;

  void Began() { took_ = false; }
  void Took() { took_ = true; }
  void Ended() const { (took_ ? OnTake : OnNoTake).Invoke(); }

 private:
  bool took_ = false;
};

}  // namespace VostDigital::TavioStudio::Sample
