/*
 * Turns pointer drags into a knob's movement and, on release, into one of four direction events.
 * OnBeginDrag picks the main axis, OnDrag moves the knob within the allowed sides, and OnEndDrag
 * chooses a target and starts MoveToCoroutine. While that glide runs, isReseting_ blocks new drags
 * and clicks, and the event is raised only when it ends.
 */
#include "uiext/buttons/drag_button.h"

#include "engine/core/frame_loop.h"
#include "engine/reflection/reflect.h"

namespace VostDigital::Libs::UIExtensions {

namespace {

// How far the knob may go, in its parent's units.
Vector2 ReachOf(const SceneObject& knob) {
  // A mirrored knob has a negative scale, hence the absolute values: OnDrag's clamps need a lower
  // bound that is not above the upper.
  const Vector2 size = knob.size() * knob.localScale();
  return {std::abs(size.x), std::abs(size.y)};
}

}  // namespace

REFLECT(DragButton) {
  REFLECT_FIELD(allowUp);
  REFLECT_FIELD(allowDown);
  REFLECT_FIELD(allowLeft);
  REFLECT_FIELD(allowRight);
  REFLECT_FIELD(minDragFactor);
  REFLECT_FIELD(OnClick);
  REFLECT_FIELD(OnDragUp);
  REFLECT_FIELD(OnDragDown);
  REFLECT_FIELD(OnDragLeft);
  REFLECT_FIELD(OnDragRight);
  REFLECT_OPERATION(FireClick);
  REFLECT_OPERATION(FireDragUp);
  REFLECT_OPERATION(FireDragDown);
  REFLECT_OPERATION(FireDragLeft);
  REFLECT_OPERATION(FireDragRight);
}

void DragButton::OnBeginDrag(PointerEvent& event) {
  if (!Moves(event)) return;
  const Vector2 travel = event.position - initialEventPosition_;
  eventDirection_ =
      std::abs(travel.x) > std::abs(travel.y) ? Direction::Horizontal : Direction::Vertical;
  dragStart_ = event.position;
  isDragging_ = true;
}

void DragButton::OnDrag(PointerEvent& event) {
  const SceneObject* parent = sceneObject().parent();
  if (!Moves(event) || !isDragging_ || !parent) return;
  // Both points are converted anew on each move, so they share the parent's present placement even
  // if it has scrolled since the drag began.
  const auto from = parent->WorldToLocal(dragStart_), to = parent->WorldToLocal(event.position);
  if (!from || !to) return;

  const Vector2 travel = *to - *from, reach = ReachOf(sceneObject());
  // A side that is not allowed has the bound 0. With a reach of 80 and only left allowed, x stays
  // between -80 and 0.
  Vector2 offset{std::clamp(travel.x, allowLeft ? -reach.x : 0, allowRight ? reach.x : 0),
                 std::clamp(travel.y, allowDown ? -reach.y : 0, allowUp ? reach.y : 0)};
  // The other axis is locked only if the main one can move; otherwise a mostly vertical drag still
  // slides a knob that goes only sideways.
  if (eventDirection_ == Direction::Vertical && (allowUp || allowDown)) offset.x = 0;
  if (eventDirection_ == Direction::Horizontal && (allowLeft || allowRight)) offset.y = 0;
  sceneObject().setAnchoredPosition(beginPosition_ + offset);
}

void DragButton::OnEndDrag(PointerEvent& event) {
  if (!event.isPrimary() || isReseting_) return;
  // One that became unusable on the way goes home instead of hanging in mid-drag.
  const bool dragged = std::exchange(isDragging_, false);
  const bool completes = IsUsable();
  if (!dragged && !completes) return;
  const Vector2 offset = sceneObject().anchoredPosition() - beginPosition_;
  const Vector2 reach = ReachOf(sceneObject());

  Vector2 target;
  const Event<>* arrived = nullptr;
  for (const auto& [direction, directionEvent] :
       {std::pair{Vector2{1, 0}, &OnDragRight}, std::pair{Vector2{-1, 0}, &OnDragLeft},
        std::pair{Vector2{0, 1}, &OnDragUp}, std::pair{Vector2{0, -1}, &OnDragDown}}) {
    // With a reach of 80 and a factor of 0.5, the knob must be more than 40 away; exactly 40 sends
    // it home. The first match wins, so right and left go before up and down.
    if (completes && Dot(offset, direction) > std::abs(Dot(reach, direction)) * minDragFactor) {
      target = reach * direction;
      arrived = directionEvent;
      break;
    }
  }
  StartRoutine(MoveToCoroutine(beginPosition_ + target, arrived));
  // This works only after isDragging_ was cleared, since HoldsLook suppresses changes of look
  // during a drag.
  ShowRestingLook();
}

void DragButton::OnCancel() {
  isDragging_ = false;
  ShowRestingLook();
}

void DragButton::Awake() {
  ClickableButton::Awake();
  beginPosition_ = sceneObject().anchoredPosition();
}

void DragButton::OnDisable() {
  // If isReseting_ stayed set, the button would refuse clicks and drags once enabled again.
  isDragging_ = isReseting_ = false;
  ClickableButton::OnDisable();
}

Routine DragButton::MoveToCoroutine(Vector2 target, const Event<>* arrived) {
  constexpr float kSeconds = 0.1f;
  isReseting_ = true;
  const Vector2 start = sceneObject().anchoredPosition();
  for (float elapsed = 0; elapsed < kSeconds;) {
    co_await WaitForEndOfFrame();
    elapsed += Time::deltaTime();
    sceneObject().setAnchoredPosition(Lerp(start, target, elapsed / kSeconds));
  }
  sceneObject().setAnchoredPosition(target);
  // Cleared before the event, so its listeners find a button that is ready for input.
  isReseting_ = false;
  if (arrived) arrived->Invoke();
}

}  // namespace VostDigital::Libs::UIExtensions
