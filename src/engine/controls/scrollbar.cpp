/*
 * Keeps a position and a size, both clamped to 0 to 1, and shows them on the track once awake.
 */
#include "engine/controls/scrollbar.h"

#include "engine/reflection/reflect.h"

namespace VostDigital {

REFLECT(Scrollbar) {
  REFLECT_PROPERTY(value, setValue);
  REFLECT_PROPERTY(size, setSize);
}

void Scrollbar::setValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compared after clamping, so setting 1.5 on a bar at 1 raises no event.
  if (isAwake() && value_ != before) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
  value_ = Clamp01(value);
  if (isAwake()) ShowValue();
}

void Scrollbar::setSize(float size) {
  size_ = Clamp01(size);
  if (isAwake()) ShowValue();
}

float Scrollbar::handleShare() const {
  // However long the content, the handle can be taken hold of.
  constexpr float kShortestHandle = 32;
  // On a track of 200, a size of 0.05 becomes 32 / 200 = 0.16.
  return std::max(size_, InverseLerp(0, track().size()[axis()], kShortestHandle));
}

}  // namespace VostDigital
