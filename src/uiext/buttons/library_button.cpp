/*
 * Decides how buttons look and when they are clicked. Changes of look go through
 * DoStateTransition, which drops them while HoldsLook is true; pointer clicks and submits both end
 * in Click.
 */
#include "uiext/buttons/library_button.h"

#include "engine/reflection/reflect.h"

namespace VostDigital::Libs::UIExtensions {

REFLECT(LibraryButton) { REFLECT_ALIAS(notInteractable, setNotInteractable); }

void LibraryButton::ShowRestingLook() {
  const auto resting = isPointerInside() ? SelectionState::Highlighted : SelectionState::Normal;
  DoStateTransition(IsInteractable() ? resting : SelectionState::Disabled, false);
}

void LibraryButton::DoStateTransition(SelectionState state, bool instant) {
  if (!HoldsLook()) Selectable::DoStateTransition(state, instant);
}

REFLECT(ClickableButton) {}

void ClickableButton::OnPointerClick(PointerEvent& event) {
  // TakesClick lets a subclass refuse a pointer click, as DragButton does during a drag or glide.
  if (Accepts(event) && TakesClick()) Click();
}

void ClickableButton::OnSubmit() {
  if (!IsUsable()) return;
  Click();
  // A listener may have switched it off.
  if (IsUsable()) StartRoutine(ShowSubmit());
}

Routine ClickableButton::ShowSubmit() {
  DoStateTransition(SelectionState::Pressed, false);
  co_await WaitForSeconds(colors.fadeDuration);
  // The button may have been disabled during the wait, and must then keep its disabled look.
  if (IsInteractable()) DoStateTransition(SelectionState::Highlighted, false);
}

}  // namespace VostDigital::Libs::UIExtensions
