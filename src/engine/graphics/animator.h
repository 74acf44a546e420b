#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/values/curve.h"
#include "engine/values/vector.h"

namespace VostDigital {

// A scale and a rotation to move to.
struct Animation {
  REFLECTED_RECORD(Animation)
  std::string trigger;
  Vector2 scale{1, 1};
  float rotation = 0;
  float duration = 0.15f;
  Curve curve = Curve::EaseInOut(0, 0, 1, 1);
};

// Plays one of its animations on its object when that is triggered by name.
class Animator : public Component {
  REFLECTED(Animator, Component)

 public:
  std::vector<Animation> animations;
  // An animation that another one cuts short does not finish.
  Event<> onStarted, onFinished;

  // Nothing happens for an unknown name, or unless it is active and enabled.
  void SetTrigger(const std::string& trigger);

 private:
  Routine Play(Animation animation);
};

}  // namespace VostDigital
