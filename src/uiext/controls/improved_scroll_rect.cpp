/*
 * Routes a drag between this scroll view and the nearest one above it. OnBeginDrag weighs the
 * first movement against the axes that each can scroll; later events go through the same two
 * checks.
 */
#include "uiext/controls/improved_scroll_rect.h"

#include <cmath>

#include "engine/reflection/reflect.h"

namespace VostDigital::Libs::UIExtensions {

REFLECT(ImprovedScrollRect) { REFLECT_FIELD(additiveToParent); }

void ImprovedScrollRect::OnPotentialDrag(PointerEvent&) {
  if (parentScrollRect_) parentScrollRect_->StopMovement();
  isForwardingGesture_ = false;
}

void ImprovedScrollRect::OnBeginDrag(PointerEvent& event) {
  const ScrollRect* outer = parentScrollRect_;
  const float across = std::abs(event.delta.x), along = std::abs(event.delta.y);
  // For a vertical list inside a horizontal one, a delta of (8, 3) is forwarded; (3, 8) and (5, 5)
  // are not.
  isForwardingGesture_ = outer && outer->isActiveAndEnabled() &&
                         ((outer->horizontal && !horizontal && across > along) ||
                          (outer->vertical && !vertical && across < along));
  if (MovesParent()) {
    parentScrollRect_->OnPotentialDrag(event);
    parentScrollRect_->OnBeginDrag(event);
  }
  if (MovesItself()) {
    // The override above keeps this call from the base, so it is made up for here.
    ScrollRect::OnPotentialDrag(event);
    ScrollRect::OnBeginDrag(event);
  }
}

void ImprovedScrollRect::OnDrag(PointerEvent& event) {
  if (MovesParent()) parentScrollRect_->OnDrag(event);
  if (MovesItself()) ScrollRect::OnDrag(event);
}

void ImprovedScrollRect::OnEndDrag(PointerEvent& event) {
  if (MovesParent()) parentScrollRect_->OnEndDrag(event);
  if (MovesItself()) ScrollRect::OnEndDrag(event);
}

void ImprovedScrollRect::Awake() {
  ScrollRect::Awake();
  // Searching from the parent keeps this view from finding itself.
  if (const SceneObject* parent = sceneObject().parent()) {
    parentScrollRect_ = parent->GetComponentInParent<ScrollRect>();
  }
}

}  // namespace VostDigital::Libs::UIExtensions
