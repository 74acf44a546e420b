#pragma once

#include "engine/scene/component.h"

namespace VostDigital::TavioStudio::Sample {

// Asks before signing out. A sign-out forgets the sign-in that the device keeps, so that signing in
// again takes the server: the question first looks whether the server answers, for a second or
// two, and says what signing out will mean now. A team member is sent back to her team's list.
class SignOutQuestion : public Component {
  REFLECTED(SignOutQuestion, Component)

 public:
  // The controller signs out if the learner says so. A second call while it looks does nothing.
  void Ask();

 private:
  Routine AskCoroutine();

  bool isChecking_ = false;
};

}  // namespace VostDigital::TavioStudio::Sample
