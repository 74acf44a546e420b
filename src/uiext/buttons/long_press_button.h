#pragma once

#include "uiext/buttons/library_button.h"

namespace VostDigital::Libs::UIExtensions {

// Tells a click from a press that is held. A long press is never followed by a click.
class LongPressButton : public ClickableButton {
  REFLECTED(LongPressButton, ClickableButton)

 public:
  // Milliseconds.
  double longPressDuration = 1000;
  Event<> OnClick, OnLongPress;

  void FireClick();
  void FireLongPress();

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;

 protected:
  void Click() override;
  bool TakesClick() const override { return !fired_; }

 private:
  Routine WaitForLongPress();

  RoutineHandle wait_;
  bool fired_ = false;
};

}  // namespace VostDigital::Libs::UIExtensions
