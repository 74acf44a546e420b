/*
 * Flips an on/off state on a click or submit and fades the mark to match. Both inputs go through
 * setIsOn, which notifies listeners only when the state changes.
 */
#include "engine/controls/toggle.h"

#include "engine/reflection/reflect.h"

namespace VostDigital {

REFLECT(Toggle) {
  REFLECT_FIELD(graphic);
  REFLECT_PROPERTY(isOn, setIsOn);
  REFLECT_FIELD(onValueChanged);
  REFLECT_OPERATION(SetIsOnWithoutNotify);
}

void Toggle::setIsOn(bool isOn) {
  if (isOn == isOn_) return;
  SetIsOnWithoutNotify(isOn);
  // Until the toggle is awake, the state changes without listeners being told.
  if (isAwake()) onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
  isOn_ = isOn;
  ShowMark(colors.fadeDuration);
}

void Toggle::OnPointerClick(PointerEvent& event) {
  if (Accepts(event)) setIsOn(!isOn_);
}

void Toggle::OnSubmit() {
  if (IsUsable()) setIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  // Zero seconds, so the mark does not fade in on enabling.
  ShowMark(0);
}

void Toggle::ShowMark(float seconds) {
  if (graphic) graphic->CrossFadeColor(Color::White().WithAlpha(isOn_ ? 1 : 0), seconds);
}

}  // namespace VostDigital
