/*
 * Raises onClick for a pointer click or a submit, and shows a submit as a brief press.
 */
#include "engine/controls/button.h"

#include "engine/reflection/reflect.h"

namespace VostDigital {

REFLECT(Button) {
  REFLECT_FIELD(onClick);
  REFLECT_OPERATION(OnSubmit);
}

void Button::OnPointerClick(PointerEvent& event) {
  if (Accepts(event)) onClick.Invoke();
}

void Button::OnSubmit() {
  if (!IsUsable()) return;
  onClick.Invoke();
  // A listener may have switched it off.
  if (IsUsable()) StartRoutine(ShowPress());
}

Routine Button::ShowPress() {
  DoStateTransition(SelectionState::Pressed, false);
  // Leaves the fade time to finish, then returns to whichever state holds by then.
  co_await WaitForSeconds(colors.fadeDuration);
  ShowCurrentState();
}

}  // namespace VostDigital
