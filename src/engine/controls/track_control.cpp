/*
 * Turns pointer positions and arrow keys into a normalised value, and that value into anchors for
 * the handle. Input ends in setNormalizedValue, which the derived class supplies, while ShowValue
 * places the handle through Span. ValueAt and ShowValue both use handleShare() and isReversed()
 * and must stay inverse to each other.
 */
#include "engine/controls/track_control.h"

#include "engine/reflection/reflect.h"

namespace VostDigital {

REFLECT(TrackControl) {
  REFLECT_FIELD(direction);
  REFLECT_FIELD(handleRect);
  REFLECT_FIELD(onValueChanged);
  REFLECT_ALIAS(normalizedValue, setNormalizedValue);
}

void TrackControl::OnPointerDown(PointerEvent& event) {
  Selectable::OnPointerDown(event);
  const auto pointed = ValueAt(event.position);
  if (!Accepts(event) || !pointed) return;

  const bool onHandle = handleRect && handleRect->ContainsWorldPoint(event.position);
  // Pressed at 0.55 with the value at 0.5, the grip is 0.05, so a drag to 0.75 gives 0.7.
  grip_ = onHandle ? *pointed - normalizedValue() : 0;
  if (!onHandle) setNormalizedValue(Clamp01(*pointed));
}

void TrackControl::OnDrag(PointerEvent& event) {
  const auto pointed = ValueAt(event.position);
  if (Accepts(event) && pointed) setNormalizedValue(Clamp01(*pointed - grip_));
}

bool TrackControl::OnKey(const KeyEvent& event) {
  if (!IsUsable() || !hasSelection()) return false;
  const bool horizontal = axis() == Axis::Horizontal;
  // With RightToLeft, the Right key lowers the value, so the handle still moves right.
  const float step = isReversed() ? -keyStep() : keyStep();

  if (event.key == (horizontal ? Key::Right : Key::Up)) {
    setNormalizedValue(Clamp01(normalizedValue() + step));
  } else if (event.key == (horizontal ? Key::Left : Key::Down)) {
    setNormalizedValue(Clamp01(normalizedValue() - step));
  } else {
    return false;
  }
  return true;
}

Axis TrackControl::axis() const {
  // Relies on the enum listing both horizontal directions before BottomToTop.
  return direction < Direction::BottomToTop ? Axis::Horizontal : Axis::Vertical;
}

const SceneObject& TrackControl::track() const {
  return handleRect && handleRect->parent() ? *handleRect->parent() : sceneObject();
}

void TrackControl::Span(SceneObject* part, float from, float to) const {
  if (!part) return;
  SceneObject::Placement placement = part->placement();
  // Reversed, the ends also swap, which keeps min below max: 0.2 to 0.4 becomes 0.6 to 0.8.
  placement.anchorMin[axis()] = isReversed() ? 1 - to : from;
  placement.anchorMax[axis()] = isReversed() ? 1 - from : to;
  part->setPlacement(placement);
}

void TrackControl::ShowValue() {
  // With a share of 0.2, the value 0.5 spans 0.4 to 0.6, and 1 ends exactly at 1.
  const float start = normalizedValue() * (1 - handleShare());
  Span(handleRect, start, start + handleShare());
}

void TrackControl::OnEnable() {
  Selectable::OnEnable();
  ShowValue();
}

bool TrackControl::isReversed() const {
  return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

std::optional<float> TrackControl::ValueAt(Vector2 worldPoint) const {
  const auto local = track().WorldToLocal(worldPoint);
  const Rect rect = track().rect();
  const float travel = rect.size()[axis()] * (1 - handleShare());
  if (!local || travel <= 0) return std::nullopt;
  // On a track 100 long with a share of 0.2, travel is 80, so a point 20 past the middle gives
  // 0.75.
  const float fromMiddle = (*local - rect.center())[axis()] / travel;
  return 0.5f + (isReversed() ? -fromMiddle : fromMiddle);
}

}  // namespace VostDigital
