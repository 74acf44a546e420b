#pragma once

#include "engine/scene/component.h"

namespace VostDigital::TavioStudio::Sample {

// Asks before signing out. A sign-out forgets the sign-in that the device keeps, so that signing in
// again takes the server: when the last request to it went unanswered, the question says so.
class SignOutQuestion : public Component {
  REFLECTED(SignOutQuestion, Component)

 public:
  // The controller signs out if the learner says so.
  void Ask() const;
};

}  // namespace VostDigital::TavioStudio::Sample
