/*
 * Runs a triggered animation as a routine that moves the object's scale and rotation from where
 * they stand to the targets, after stopping the previous one so that two never write them in turn.
 */
#include "engine/graphics/animator.h"

#include <algorithm>

#include "engine/core/frame_loop.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_object.h"

namespace VostDigital {

REFLECT(Animation) {
  REFLECT_FIELD(trigger);
  REFLECT_FIELD(scale);
  REFLECT_FIELD(rotation);
  REFLECT_FIELD(duration);
  REFLECT_FIELD(curve);
}

REFLECT(Animator) {
  REFLECT_FIELD(animations);
  REFLECT_FIELD(onStarted);
  REFLECT_FIELD(onFinished);
  REFLECT_OPERATION(SetTrigger);
}

void Animator::SetTrigger(const std::string& trigger) {
  const auto found = std::ranges::find(animations, trigger, &Animation::trigger);
  if (found == animations.end() || !isActiveAndEnabled()) return;
  StopAllRoutines();
  StartRoutine(Play(*found));
}

// Taken by value, as the coroutine outlives the call that started it and `animations` may change
// meanwhile.
Routine Animator::Play(Animation animation) {
  const SceneObject::Placement start = sceneObject().placement();
  onStarted.Invoke();
  for (float progress = 0; progress < 1;) {
    co_await NextFrame();
    // At 0.05 s a frame, a duration of 0.15 adds about a third each time; a duration of 0 finishes
    // after one frame.
    progress = animation.duration > 0 ? progress + Time::deltaTime() / animation.duration : 1;
    const float factor = animation.curve.Evaluate(progress);
    sceneObject().setLocalScale(Lerp(start.localScale, animation.scale, factor));
    sceneObject().setLocalRotation(Lerp(start.localRotation, animation.rotation, factor));
  }
  onFinished.Invoke();
}

}  // namespace VostDigital
