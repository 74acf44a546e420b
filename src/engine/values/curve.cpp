#include "engine/values/curve.h"

#include <algorithm>

namespace VostDigital {

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
  std::ranges::stable_sort(keys_, {}, &Key::time);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
  return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;

  // Hermite's polynomial, in a form whose higher terms vanish exactly on a straight segment.
  const Key& previous = *std::prev(next);
  const float span = next->time - previous.time;
  const float t = (time - previous.time) / span;
  const float rise = next->value - previous.value;
  const float leaving = previous.outTangent * span;
  const float arriving = next->inTangent * span;
  const float square = 3 * rise - 2 * leaving - arriving;
  const float cube = leaving + arriving - 2 * rise;
  return previous.value + t * (leaving + t * (square + t * cube));
}

}  // namespace VostDigital
