/*
 * Decides whether a touch on an input field edits it or scrolls the view around it. A press on the
 * text sets isAvaliable_, the start of a drag clears it, and a release while it is set switches
 * the field on and activates it. Drag and wheel events pass on to MainScroll if there is one.
 */
#include "uiext/drag/allow_input_scroll.h"

#include "engine/core/runtime.h"
#include "engine/input/event_system.h"
#include "engine/reflection/reflect.h"

namespace VostDigital::Libs::UIExtensions {

REFLECT(AllowInputScroll) { REFLECT_FIELD(MainScroll); }

void AllowInputScroll::OnPointerEnter(PointerEvent&) {
  Tint(&ColorBlock::highlightedColor);
  isHover_ = true;
}

void AllowInputScroll::OnPointerExit(PointerEvent&) {
  Tint(&ColorBlock::normalColor);
  isHover_ = false;
}

void AllowInputScroll::OnPointerDown(PointerEvent& event) {
  // Being interactable implies that the field exists, so this also guards the access to its text.
  const Text* text = IsInteractable() ? field_->textComponent.get() : nullptr;
  if (!text || event.pressHit != &text->sceneObject()) return;
  Tint(&ColorBlock::pressedColor);
  isAvaliable_ = true;
}

void AllowInputScroll::OnPointerUp(PointerEvent&) {
  if (isAvaliable_ && IsInteractable()) {
    // The field is normally off, so it has to be enabled before it is selected and activated.
    SwitchField(true);
    field_->Select();
    field_->ActivateInputField();
  }
  Tint(&ColorBlock::normalColor);
}

void AllowInputScroll::OnBeginDrag(PointerEvent& event) {
  if (MainScroll) MainScroll->OnBeginDrag(event);
  Tint(&ColorBlock::normalColor);
  SwitchField(false);
  // While this is false, a release does not open the field, so a scroll is not mistaken for a tap.
  isAvaliable_ = false;
}

void AllowInputScroll::OnDrag(PointerEvent& event) {
  if (MainScroll) MainScroll->OnDrag(event);
}

void AllowInputScroll::OnEndDrag(PointerEvent& event) {
  if (MainScroll) MainScroll->OnEndDrag(event);
  SwitchField(false);
  isAvaliable_ = true;
}

void AllowInputScroll::OnScroll(PointerEvent& event) {
  if (MainScroll) MainScroll->OnScroll(event);
}

void AllowInputScroll::Awake() {
  field_ = sceneObject().GetComponent<InputField>();
  image_ = sceneObject().GetComponent<Image>();
  SwitchField(false);
  TintAtRest();
}

void AllowInputScroll::Update() {
  // The old value starts as false, so a field that is interactable from the beginning is tinted
  // once more in the first update.
  if (std::exchange(oldInteractive_, IsInteractable()) != IsInteractable()) TintAtRest();

  // A finger that has tapped is gone again, and hovers nowhere, within the frame of its press.
  const auto& input = Service<EventSystem>();
  if (input.isPrimaryHeld() && !isHover_ &&
      !sceneObject().ContainsWorldPoint(input.primaryPosition())) {
    SwitchField(false);
  }
}

void AllowInputScroll::Tint(Color ColorBlock::* color) {
  if (IsInteractable() && image_) image_->setColor(field_->colors.*color);
}

void AllowInputScroll::SwitchField(bool on) {
  if (IsInteractable()) field_->setEnabled(on);
}

void AllowInputScroll::TintAtRest() {
  // Unlike Tint, this also works while the field is not interactable, which is when the disabled
  // colour is needed.
  if (!field_ || !image_) return;
  image_->setColor(IsInteractable() ? field_->colors.normalColor : field_->colors.disabledColor);
}

}  // namespace VostDigital::Libs::UIExtensions
