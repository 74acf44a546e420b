/*
 * Hands drags to the ScrollRect above the field when forwarding is on. OnBeginDrag decides and
 * isForwardingGesture_ remembers, so the rest of the drag keeps its receiver even if the setting
 * changes.
 */
#include "uiext/controls/improved_input_field.h"

#include "engine/reflection/reflect.h"

namespace VostDigital::Libs::UIExtensions {

REFLECT(ImprovedInputField) { REFLECT_FIELD(forwardDragToParentScroll); }

void ImprovedInputField::OnPointerDown(PointerEvent& event) {
  isForwardingGesture_ = false;
  // Held back when forwarding, as the press may become a drag.
  if (!Forwards()) InputField::OnPointerDown(event);
}

void ImprovedInputField::OnPointerClick(PointerEvent& event) {
  if (!isForwardingGesture_) InputField::OnPointerClick(event);
}

void ImprovedInputField::OnBeginDrag(PointerEvent& event) {
  if (!Forwards()) return InputField::OnBeginDrag(event);
  DeactivateInputField();
  isForwardingGesture_ = true;
  parentScrollRect_->OnBeginDrag(event);
}

void ImprovedInputField::OnDrag(PointerEvent& event) {
  if (!isForwardingGesture_) return InputField::OnDrag(event);
  // If the parent is gone, the event is dropped: the field never saw this drag begin.
  if (parentScrollRect_) parentScrollRect_->OnDrag(event);
}

void ImprovedInputField::OnEndDrag(PointerEvent& event) {
  if (!std::exchange(isForwardingGesture_, false)) return InputField::OnEndDrag(event);
  if (parentScrollRect_) parentScrollRect_->OnEndDrag(event);
}

void ImprovedInputField::Awake() {
  InputField::Awake();
  DeactivateInputField();
  parentScrollRect_ = sceneObject().GetComponentInParent<ScrollRect>();
}

}  // namespace VostDigital::Libs::UIExtensions
