#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/values/color.h"
#include "engine/values/curve.h"
#include "engine/values/vector.h"

namespace VostDigital::TavioStudio::TweenUtils {

// The steps of a tween, for a routine to await: `Update` gets the curve's value at 0 at once, then
// at the end of each frame for the time that has passed, and a frame after the last, at 1.
Routine Sweep(float duration, Curve curve, std::function<void(float)> Update);

// Starts Sweep on `target` after `delay` seconds, which always let the present frame pass.
RoutineHandle StartSweep(float duration, float delay, Curve curve, Component& target,
                         std::function<void(float)> Update, std::function<void()> Finished);

// For floats, integers, vectors, rotations and colours. No curve is the straight one; the value
// never passes its start or end, whatever the curve does.
template <class T>
RoutineHandle TweenValues(T startValue, std::type_identity_t<T> endValue, float duration,
                          float delay, std::optional<Curve> curve, Component& target,
                          std::type_identity_t<std::function<void(T)>> UpdateCallback,
                          std::function<void()> FinishedCallback = nullptr) {
  const auto update = [=](float factor) {
    if constexpr (std::integral<T>) {
      UpdateCallback(
          RoundToInt(Lerp(static_cast<float>(startValue), static_cast<float>(endValue), factor)));
    } else {
      UpdateCallback(Lerp(startValue, endValue, factor));
    }
  };
  return StartSweep(duration, delay, curve.value_or(Curve()), target, update,
                    std::move(FinishedCallback));
}

}  // namespace VostDigital::TavioStudio::TweenUtils
