/*
 * Plays a curve over time as a routine, with a delay before it and an optional call after it.
 */
#include "foundation/scene/tween_utils.h"

#include "engine/core/frame_loop.h"

namespace VostDigital::TavioStudio::TweenUtils {
namespace {

Routine SweepAfter(float delay, Routine sweep, std::function<void()> Finished) {
  co_await WaitForSeconds(delay);
  co_await sweep;
  // The callback may be left out, and calling an empty std::function throws.
  if (Finished) Finished();
}

}  // namespace

Routine Sweep(float duration, Curve curve, std::function<void(float)> Update) {
  Update(curve.Evaluate(0));
  // A duration of zero skips the loop, and with it the division. The last step may pass 1, so the
  // closing update sets the exact end.
  for (float elapsed = 0; elapsed < duration;) {
    co_await WaitForEndOfFrame();
    elapsed += Time::deltaTime();
    Update(curve.Evaluate(elapsed / duration));
  }
  co_await WaitForEndOfFrame();
  Update(curve.Evaluate(1));
}

RoutineHandle StartSweep(float duration, float delay, Curve curve, Component& target,
                         std::function<void(float)> Update, std::function<void()> Finished) {
  return target.StartRoutine(
      SweepAfter(delay, Sweep(duration, std::move(curve), std::move(Update)), std::move(Finished)));
}

}  // namespace VostDigital::TavioStudio::TweenUtils
