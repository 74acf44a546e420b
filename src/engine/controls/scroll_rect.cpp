/*
 * Scrolls content by moving its anchored position, with each axis handled on its own. TravelOf
 * measures the offset and range afresh from the current rectangles, and SetOffset is the one place
 * that moves the content. Dragging stretches past the ends when elastic, and its release starts
 * the Glide routine, which carries the fling and springs back. Wheel, keys, scrollbars and Reveal
 * go through ScrollTo, which stays within the ends and cancels the speed. LateUpdate then corrects
 * resting content, updates the bars and reports a changed position.
 */
#include "engine/controls/scroll_rect.h"

#include "engine/core/frame_loop.h"
#include "engine/layout/layout.h"
#include "engine/reflection/reflect.h"

namespace VostDigital {
namespace {

constexpr std::array kScrollAxes{Axis::Horizontal, Axis::Vertical};
// Less than this is rounding, in units and in units a second.
constexpr float kNoDistance = 0.01f, kNoSpeed = 10;

// Maps a pull beyond an end to the distance shown, which nears half the view's size but never
// reaches it. In a view of 400, a pull of 100 shows as 0.5 * 100 / 1.25 = 40.
float Stretch(float pull, float viewSize) {
  constexpr float kGive = 0.5f;
  return viewSize > 0 ? kGive * pull / (1 + std::abs(pull) / viewSize) : 0;
}

}  // namespace

REFLECT(ScrollRect) {
  REFLECT_FIELD(content);
  REFLECT_FIELD(viewport);
  REFLECT_FIELD(horizontal);
  REFLECT_FIELD(vertical);
  REFLECT_FIELD(movementType);
  REFLECT_FIELD(elasticity);
  REFLECT_FIELD(inertia);
  REFLECT_FIELD(decelerationRate);
  REFLECT_FIELD(scrollSensitivity);
  REFLECT_FIELD(horizontalScrollbar);
  REFLECT_FIELD(verticalScrollbar);
  REFLECT_FIELD(scrollbarVisibility);
  REFLECT_FIELD(onValueChanged);
  REFLECT_ALIAS(normalizedPosition, setNormalizedPosition);
  REFLECT_ALIAS(horizontalNormalizedPosition, setHorizontalNormalizedPosition);
  REFLECT_ALIAS(verticalNormalizedPosition, setVerticalNormalizedPosition);
  REFLECT_OPERATION(StopMovement);
}

Vector2 ScrollRect::normalizedPosition() const {
  Vector2 position;
  for (const Axis axis : kScrollAxes) {
    const Travel travel = TravelOf(axis);
    position[axis] = InverseLerp(0, travel.range, travel.offset);
  }
  return position;
}

void ScrollRect::setNormalizedPosition(Vector2 position) {
  for (const Axis axis : kScrollAxes) ScrollTo(axis, position[axis]);
}

void ScrollRect::StopMovement() {
  glide_.Stop();
  velocity_ = {};
}

void ScrollRect::OnPotentialDrag(PointerEvent& event) {
  if (!event.isPrimary()) return;
  // A finger that catches a fast list does not mean the row that happens to be under it.
  constexpr float kTooFastToAim = 300;
  // The speed has to be read before StopMovement clears it.
  if (velocity_.magnitude() > kTooFastToAim) event.eligibleForClick = false;
  StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
  if (!event.isPrimary() || !isActiveAndEnabled()) return;
  StopMovement();
  dragging_ = true;
  finger_ = event.finger;
  for (const Axis axis : kScrollAxes) pull_[axis] = TravelOf(axis).overshoot();
}

void ScrollRect::OnDrag(PointerEvent& event) {
  if (!dragging_ || !event.isPrimary() || event.finger != finger_) return;
  for (const Axis axis : kScrollAxes) {
    Travel travel = TravelOf(axis);
    if (travel.range == 0) continue;
    // Swaps the stretched overshoot on screen for the real pull before adding the motion, so that
    // the stretch is not applied to itself. With a view of 400 at offset 0, a motion of 100 gives
    // a pull of -100, shown as -40; moving back by 50 then gives a pull of -50, not +10.
    travel.offset += pull_[axis] - travel.overshoot() - InView(event.delta)[axis];
    pull_[axis] = movementType == MovementType::Elastic ? travel.overshoot() : 0;
    SetOffset(axis, travel.offset - travel.overshoot() + Stretch(pull_[axis], view().size()[axis]));
  }
}

void ScrollRect::OnEndDrag(PointerEvent& event) {
  if (!dragging_ || !event.isPrimary() || event.finger != finger_) return;
  dragging_ = false;
  for (const Axis axis : kScrollAxes) {
    // Content let go beyond an end gets no fling; it starts from rest and the spring brings it
    // back.
    const bool flung = inertia && pull_[axis] == 0 && TravelOf(axis).range > 0;
    velocity_[axis] = flung ? InView(event.velocity)[axis] : 0;
  }
  // Started even without any speed, because the glide also does the springing back.
  glide_ = StartRoutine(Glide());
}

void ScrollRect::OnScroll(PointerEvent& event) {
  const Vector2 distance = event.scrollDelta * scrollSensitivity;
  const bool sideways = std::abs(distance.x) > std::abs(distance.y);
  // ScrollBy reports success even at an end, so a list that has reached its end still keeps the
  // wheel. The event goes outwards only if there is no range at all along this axis.
  if (sideways ? ScrollBy(Axis::Horizontal, -distance.x) : ScrollBy(Axis::Vertical, distance.y)) {
    return;
  }
  if (const SceneObject* outer = FindHandler<ScrollHandler>(sceneObject().visualParent())) {
    Send(outer, &ScrollHandler::OnScroll, event);
  } else if (!sideways) {
    // Most mice have only the one wheel.
    ScrollBy(Axis::Horizontal, -distance.y);
  }
}

bool ScrollRect::OnKey(const KeyEvent& event) {
  // A page leaves a tenth of the view in sight. Home and End ask for the whole range, which
  // reaches the end from anywhere because ScrollTo clamps.
  const float page = view().size().y * 0.9f, all = TravelOf(Axis::Vertical).range;
  switch (event.key) {
    case Key::Left:
      return ScrollBy(Axis::Horizontal, -scrollSensitivity);
    case Key::Right:
      return ScrollBy(Axis::Horizontal, scrollSensitivity);
    case Key::Up:
      return ScrollBy(Axis::Vertical, scrollSensitivity);
    case Key::Down:
      return ScrollBy(Axis::Vertical, -scrollSensitivity);
    case Key::PageUp:
      return ScrollBy(Axis::Vertical, page);
    case Key::PageDown:
      return ScrollBy(Axis::Vertical, -page);
    case Key::Home:
      return ScrollBy(Axis::Vertical, all);
    case Key::End:
      return ScrollBy(Axis::Vertical, -all);
    default:
      return false;
  }
}

void ScrollRect::Reveal(const SceneObject& object) {
  if (!content || !object.IsWithin(*content)) return;
  Layout::ForceUpdate();
  // Room for the focus ring.
  constexpr float kMargin = 8;
  const Rect target = InView(object), frame = view().rect();
  for (const Axis axis : kScrollAxes) {
    // At most one of the two is nonzero unless the target and its margins outgrow the view. In a
    // frame from 0 to 400, a target from 390 to 450 gives 0 and 58, so the view moves up by 58.
    const float beyondLow = std::min((target.min() - frame.min())[axis] - kMargin, 0.0f);
    const float beyondHigh = std::max((target.max() - frame.max())[axis] + kMargin, 0.0f);
    if (beyondLow + beyondHigh != 0) ScrollBy(axis, beyondLow + beyondHigh);
  }
}

void ScrollRect::OnEnable() {
  for (const Axis axis : kScrollAxes) {
    if (Scrollbar* bar = ScrollbarOf(axis)) {
      bar->onValueChanged.AddListener(this, [this, axis](float value) { ScrollTo(axis, value); });
    }
  }
}

void ScrollRect::OnDisable() {
  for (const Axis axis : kScrollAxes) {
    // Must find the same bars that OnEnable subscribed to, or a listener stays behind on the old
    // one.
    if (Scrollbar* bar = ScrollbarOf(axis)) bar->onValueChanged.RemoveListenersOf(this);
  }
  dragging_ = false;
  StopMovement();
}

void ScrollRect::LateUpdate() {
  Layout::ForceUpdate();
  for (const Axis axis : kScrollAxes) {
    // The content or the view may have changed size.
    if (!dragging_ && !glide_.isRunning()) {
      const Travel travel = TravelOf(axis);
      // Takes away any overshoot, so content at rest returns within its ends, or to its pivot's
      // place if it fits. During a drag or glide this would undo the stretch.
      SetOffset(axis, travel.offset - travel.overshoot());
    }
    ShowScrollbar(axis);
  }
  const Vector2 position = normalizedPosition();
  // The first time there is nothing to compare with, so the position is stored without an event.
  if (std::exchange(reported_, position).value_or(position) != position) {
    onValueChanged.Invoke(position);
  }
}

Scrollbar* ScrollRect::ScrollbarOf(Axis axis) const {
  return axis == Axis::Horizontal ? horizontalScrollbar : verticalScrollbar;
}

Rect ScrollRect::InView(const SceneObject& object) const {
  const Affine toWorld = object.localToWorld();
  const auto corner = [&](Vector2 point) {
    return view().WorldToLocal(toWorld.Map(point)).value_or(Vector2{});
  };
  return Rect::Between(corner(object.rect().min()), corner(object.rect().max()));
}

Vector2 ScrollRect::InView(Vector2 worldMotion) const {
  Affine toWorld = view().localToWorld();
  // A motion has a direction but no place, so the view's own position must not be subtracted from
  // it.
  toWorld.origin = {};
  return toWorld.Unmap(worldMotion).value_or(Vector2{});
}

ScrollRect::Travel ScrollRect::TravelOf(Axis axis) const {
  const bool scrolls = axis == Axis::Horizontal ? horizontal : vertical;
  // A view that is scaled to nothing has no coordinates to measure in.
  if (!content || !scrolls || !view().WorldToLocal({})) return {};
  const Rect inner = InView(*content), frame = view().rect();
  const float excess = (inner.size() - frame.size())[axis];
  // Content of 1000 in a view of 400, with its low end 250 below the view's, gives offset 250 and
  // range 600.
  const float offset = (frame.min() - inner.min())[axis];
  if (excess > kNoDistance) return {offset, excess};
  // Content that fits has its resting place at offset 0, so any distance from it counts as
  // overshoot and is corrected like one. For content of 100 in a view of 400 with pivot 1, the raw
  // offset at the top is -300, and adding 300 gives 0.
  return {offset - excess * content->pivot()[axis], 0};
}

void ScrollRect::SetOffset(Axis axis, float offset) {
  const float distance = offset - TravelOf(axis).offset;
  // Differences this small are dropped, so that rounding does not move the content every frame.
  if (!content || std::abs(distance) < kNoDistance) return;
  Vector2 position = content->anchoredPosition();
  // The view going forward means the content going back.
  position[axis] -= distance;
  content->setAnchoredPosition(position);
}

void ScrollRect::ScrollTo(Axis axis, float position) {
  Layout::ForceUpdate();
  velocity_[axis] = 0;
  SetOffset(axis, TravelOf(axis).range * Clamp01(position));
}

bool ScrollRect::ScrollBy(Axis axis, float distance) {
  const Travel travel = TravelOf(axis);
  // Also keeps the division below from dividing by zero.
  if (travel.range == 0) return false;
  ScrollTo(axis, (travel.offset + distance) / travel.range);
  return true;
}

Routine ScrollRect::Glide() {
  for (bool moving = true; moving;) {
    co_await NextFrame();
    moving = false;
    // `|=` does not short-circuit, so the second axis still takes its step when the first is
    // moving.
    for (const Axis axis : kScrollAxes) moving |= GlideStep(axis, Time::deltaTime());
  }
}

// The speed is that of the content, so a positive one lowers the offset.
bool ScrollRect::GlideStep(Axis axis, float seconds) {
  Travel travel = TravelOf(axis);
  float& speed = velocity_[axis];
  const float overshoot = travel.overshoot();

  if (std::abs(overshoot) > kNoDistance) {
    // A critically damped spring, solved exactly so that a long frame cannot upset it.
    const float rate = 2 / std::max(elasticity, 0.001f), decay = std::exp(-rate * seconds);
    const float drift = rate * overshoot - speed;
    // With elasticity 0.1 the rate is 20. An overshoot of 40 at rest has a drift of 800, and after
    // 0.1 seconds (40 + 80) * exp(-2), about 16, is left.
    travel.offset += (overshoot + drift * seconds) * decay - overshoot;
    speed = (speed + rate * drift * seconds) * decay;
  } else {
    travel.offset -= speed * seconds;
    // The power makes the slowing independent of the frame rate: two steps of half a second equal
    // one of a second.
    speed *= std::pow(decelerationRate, seconds);
  }

  const bool stopped = movementType == MovementType::Clamped && travel.overshoot() != 0;
  const bool rests = stopped || (std::abs(speed) < kNoSpeed && std::abs(travel.overshoot()) < 0.5f);
  if (rests) speed = 0;
  // On coming to rest the last bit of overshoot is dropped, so the content lands exactly on its
  // end.
  SetOffset(axis, travel.offset - (rests ? travel.overshoot() : 0));
  return !rests;
}

void ScrollRect::ShowScrollbar(Axis axis) {
  Scrollbar* bar = ScrollbarOf(axis);
  if (!bar) return;
  const Travel travel = TravelOf(axis);
  const float shown = view().size()[axis];
  // A view of 400 with a range of 600 gives 400 / 1000 = 0.4. An overshoot of 40 shrinks that to
  // 0.36.
  bar->setSize(InverseLerp(0, shown + travel.range, shown - std::abs(travel.overshoot())));
  // Without notifying, as the listener from OnEnable would call ScrollTo and so end the glide.
  bar->SetValueWithoutNotify(InverseLerp(0, travel.range, travel.offset));
  if (scrollbarVisibility == ScrollbarVisibility::AutoHide) {
    bar->sceneObject().SetActive(travel.range > 0);
  }
}

}  // namespace VostDigital
