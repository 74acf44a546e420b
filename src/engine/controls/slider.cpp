/*
 * Maps a value between two limits to a handle and a fill. The stored number may lie outside the
 * limits; value() clamps and rounds it on reading.
 */
#include "engine/controls/slider.h"

#include "engine/reflection/reflect.h"

namespace VostDigital {

REFLECT(Slider) {
  REFLECT_FIELD(fillRect);
  REFLECT_FIELD(wholeNumbers);
  REFLECT_PROPERTY(minValue, setMinValue);
  REFLECT_PROPERTY(maxValue, setMaxValue);
  REFLECT_PROPERTY(value, setValue);
  REFLECT_OPERATION(SetValueWithoutNotify);
}

float Slider::value() const {
  // In this order, a value that is not a number becomes the least.
  return std::min(maxValue_, std::max(minValue_, wholeNumbers ? std::round(value_) : value_));
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = value;
  ShowValue();
}

void Slider::setNormalizedValue(float fraction) { setValue(Lerp(minValue_, maxValue_, fraction)); }

const SceneObject& Slider::track() const {
  // Without a handle, the fill's parent serves as the track.
  return !handleRect && fillRect && fillRect->parent() ? *fillRect->parent()
                                                       : TrackControl::track();
}

float Slider::keyStep() const {
  constexpr float kStep = 0.05f;
  const float range = maxValue_ - minValue_;
  // A range of 3 gives a step of 1/3, as a smaller one could be lost in rounding.
  return wholeNumbers && range > 0 ? std::max(std::round(range * kStep), 1.0f) / range : kStep;
}

void Slider::ShowValue() {
  if (!isAwake()) return;
  TrackControl::ShowValue();
  Span(fillRect, 0, normalizedValue());
}

void Slider::Change(float& field, float to) {
  // Read before the write, because the field may be one that value() depends on.
  const float before = value();
  field = to;
  // Until it wakes the raw value is kept, so limits and value can arrive in any order.
  if (!isAwake()) return;
  SetValueWithoutNotify(value());
  if (value_ != before) onValueChanged.Invoke(value_);
}

}  // namespace VostDigital
