/*
 * Starts a timed wait on an accepted press and stops it when the primary pointer is released or
 * leaves, so the click or the timeout, whichever comes first, settles the gesture. Both set
 * fired_, which makes TakesClick refuse clicks until the next accepted press clears it.
 */
#include "uiext/buttons/long_press_button.h"

#include "engine/reflection/reflect.h"

namespace VostDigital::Libs::UIExtensions {

REFLECT(LongPressButton) {
  REFLECT_FIELD(longPressDuration);
  REFLECT_FIELD(OnClick);
  REFLECT_FIELD(OnLongPress);
  REFLECT_OPERATION(FireClick);
  REFLECT_OPERATION(FireLongPress);
}

void LongPressButton::FireClick() {
  fired_ = true;
  OnClick.Invoke();
}

void LongPressButton::FireLongPress() {
  fired_ = true;
  OnLongPress.Invoke();
}

void LongPressButton::OnPointerDown(PointerEvent& event) {
  ClickableButton::OnPointerDown(event);
  if (!Accepts(event)) return;
  fired_ = false;
  wait_.Stop();
  wait_ = StartRoutine(WaitForLongPress());
}

void LongPressButton::OnPointerUp(PointerEvent& event) {
  ClickableButton::OnPointerUp(event);
  if (event.isPrimary()) wait_.Stop();
}

void LongPressButton::OnPointerExit(PointerEvent& event) {
  ClickableButton::OnPointerExit(event);
  if (event.isPrimary()) wait_.Stop();
}

void LongPressButton::Click() {
  wait_.Stop();
  FireClick();
}

Routine LongPressButton::WaitForLongPress() {
  // Milliseconds to seconds: the default 1000 waits for 1.
  co_await WaitForSeconds(static_cast<float>(longPressDuration) * 0.001f);
  // Drops the pressed look while the pointer is still down, before the listeners run.
  if (IsInteractable()) DoStateTransition(SelectionState::Highlighted, false);
  FireLongPress();
}

}  // namespace VostDigital::Libs::UIExtensions
