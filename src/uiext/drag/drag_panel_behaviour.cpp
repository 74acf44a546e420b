/*
 * Carries a panel under a finger and settles it when the drag ends. OnBeginDrag gives the gesture
 * either to the scroll view or to the panel, and carried_ records the second case for OnDrag and
 * OnEndDrag. A snapshot from the start of the drag lets Return put the panel back. At the end, a
 * panel that lies directly under the canvas is returned, and one with another parent counts as
 * dropped.
 */
#include "uiext/drag/drag_panel_behaviour.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/reflection/reflect.h"
#include "uiext/internal/object_helpers.h"

namespace VostDigital::Libs::UIExtensions {

namespace {

Vector2 WithSignsOf(Vector2 signs, float magnitude) {
  return {std::copysign(magnitude, signs.x), std::copysign(magnitude, signs.y)};
}

}  // namespace

REFLECT(DragPanelBehaviour) {
  REFLECT_FIELD(interactable);
  REFLECT_FIELD(graphic);
  REFLECT_FIELD(normalColor);
  REFLECT_FIELD(dragColor);
  REFLECT_FIELD(dropScale);
  REFLECT_FIELD(whileDragUseCanvas);
  REFLECT_FIELD(ignoreScrollRects);
  REFLECT_FIELD(duplicate);
  REFLECT_FIELD(resetToStart);
  REFLECT_FIELD(OnDragBegin);
  REFLECT_FIELD(OnDragEnd);
  REFLECT_FIELD(OnDragDrop);
  REFLECT_FIELD(OnDragCancel);
  REFLECT_OPERATION(ResetPosition);
  REFLECT_OPERATION(ResetPositionToStart);
}

// The groups are those on the panel and its ancestors. An empty list refuses the drag, while a
// group that has since been destroyed does not block it.
bool DragPanelBehaviour::IsInteractable() const {
  return interactable && !groups_.empty() && std::ranges::all_of(groups_, [](CanvasGroup* group) {
           return !group || group->interactable();
         });
}

void DragPanelBehaviour::OnPotentialDrag(PointerEvent& event) {
  if (scrollView_) scrollView_->OnPotentialDrag(event);
  if (!IsInteractable()) return;
  if (scrollView_) scrollView_->StopMovement();
  forwardingGesture = false;
}

void DragPanelBehaviour::OnBeginDrag(PointerEvent& event) {
  if (IsInteractable() && !ignoreScrollRects) forwardingGesture = RunsAlongScrollView(event.delta);
  if (!IsInteractable() || forwardingGesture) {
    if (scrollView_) scrollView_->OnBeginDrag(event);
    return;
  }
  // A second begin during a carry would take its snapshot from the carried place and leave another
  // copy.
  if (std::exchange(carried_, true)) return;

  // The copy comes first, so that it does not inherit the blocked raycasts, the scale or the place
  // of the carried panel.
  if (duplicate) LeaveCopy();
  // Under the finger, the panel would otherwise catch the raycast meant for the drop target.
  if (ownGroup_) ownGroup_->blocksRaycasts = false;
  // Must precede the change of parent, which it has to undo, and ScaleTo, which reads the signs
  // from it.
  begin_ = TakeSnapshot();
  if (whileDragUseCanvas && canvas_) sceneObject().SetParentKeepingPlace(&canvas_->sceneObject());
  sceneObject().SetAsLastSibling();
  ScaleTo(1);
  Tint(dragColor);
  OnDragBegin.Invoke();
}

void DragPanelBehaviour::OnDrag(PointerEvent& event) {
  if (carried_) {
    if (IsInteractable()) sceneObject().setPosition(event.position);
  } else if (scrollView_) {
    scrollView_->OnDrag(event);
  }
}

void DragPanelBehaviour::OnEndDrag(PointerEvent& event) {
  // Not by IsInteractable: a listener of the drop may have locked the panel, which must still land.
  if (!std::exchange(carried_, false)) {
    if (scrollView_) scrollView_->OnEndDrag(event);
    return;
  }

  if (ownGroup_) ownGroup_->blocksRaycasts = true;
  Tint(normalColor);
  OnDragEnd.Invoke();
  // No drop target has adopted the panel if it still hangs directly under the canvas.
  if (canvas_ && sceneObject().parent() == &canvas_->sceneObject()) return ResetPosition();

  // From now on a return moves this panel instead of destroying it.
  duplicate = false;
  // The new parent brings other canvas groups and perhaps another scroll view.
  FindSurroundings();
  ScaleTo(dropScale);
  OnDragDrop.Invoke();
}

void DragPanelBehaviour::Awake() {
  if (!graphic) graphic = sceneObject().GetComponent<Graphic>();
  canvas_ = sceneObject().GetComponentInParent<Canvas>();
  ownGroup_ = sceneObject().GetComponent<CanvasGroup>();
  FindSurroundings();
  start_ = begin_ = TakeSnapshot();
}

DragPanelBehaviour::Snapshot DragPanelBehaviour::TakeSnapshot() const {
  return {sceneObject().parent(), sceneObject().siblingIndex(), sceneObject().placement()};
}

void DragPanelBehaviour::FindSurroundings() {
  groups_.clear();
  for (const SceneObject* object = &sceneObject(); object; object = object->parent()) {
    for (CanvasGroup* group : object->GetComponents<CanvasGroup>()) groups_.emplace_back(group);
  }
  // A scroll view inside the panel, even an inactive one, is preferred to one around it.
  scrollView_ = sceneObject().GetComponentInChildren<ScrollRect>(Inactive::Include);
  if (!scrollView_) scrollView_ = sceneObject().GetComponentInParent<ScrollRect>();
}

bool DragPanelBehaviour::RunsAlongScrollView(Vector2 motion) const {
  const ScrollRect* view = scrollView_;
  // A view that scrolls on both axes or on neither gives no direction to compare with.
  if (!view || view->horizontal == view->vertical || !view->isActiveAndEnabled()) return false;
  constexpr float kWidestAngle = 10 * std::numbers::pi_v<float> / 180;
  const float x = std::abs(motion.x), y = std::abs(motion.y);
  // For a horizontal view, a motion of (20, 3) is about 8.5 degrees off the axis and scrolls; (20,
  // 4) is about 11.3 degrees and carries the panel. No motion gives 0 and scrolls.
  return (view->horizontal ? std::atan2(y, x) : std::atan2(x, y)) < kWidestAngle;
}

void DragPanelBehaviour::LeaveCopy() {
  SceneObject& copy = sceneObject().Instantiate(sceneObject().parent());
  copy.setName(name());
  CenterInParent(copy);
  copy.setLocalScale(WithSignsOf(start_.placement.localScale, 1));
  copy.SetSiblingIndex(sceneObject().siblingIndex());
}

void DragPanelBehaviour::ScaleTo(float magnitude) {
  // Keeps a mirrored panel mirrored: a scale of (-1, 1) with magnitude 0.75 becomes (-0.75, 0.75).
  sceneObject().setLocalScale(WithSignsOf(begin_.placement.localScale, magnitude));
}

void DragPanelBehaviour::Tint(Color color) {
  if (graphic) graphic->CrossFadeColor(color, 0);
}

void DragPanelBehaviour::Return(const Snapshot& snapshot) {
  Tint(normalColor);
  if (duplicate) {
    // During a drag the copy already fills the old place, so the carried panel is surplus.
    sceneObject().Destroy();
  } else if (!snapshot.parent.expired()) {
    sceneObject().SetParent(snapshot.parent);
    // The index counts among the children of the restored parent, so it can only be set after
    // that.
    sceneObject().SetSiblingIndex(snapshot.siblingIndex);
    sceneObject().setPlacement(snapshot.placement);
    FindSurroundings();
  }
  // Invoked even if the old parent is gone and the panel could not be moved.
  OnDragCancel.Invoke();
}

}  // namespace VostDigital::Libs::UIExtensions
