#pragma once

#include "engine/controls/selectable.h"

namespace VostDigital::Libs::UIExtensions {

// Lets a bool event such as "is locked" switch a control off directly.
template <class Control>
class WithNotInteractable : public Control {
 public:
  bool notInteractable() const { return !this->interactable(); }
  void setNotInteractable(bool value) { this->setInteractable(!value); }
};

// What the library's own buttons share.
class LibraryButton : public WithNotInteractable<Selectable> {
  REFLECTED(LibraryButton, Selectable)

 protected:
  // While a gesture holds the look, no change of state shows.
  virtual bool HoldsLook() const { return false; }
  // Highlighted under the pointer, else normal.
  void ShowRestingLook();
  void DoStateTransition(SelectionState state, bool instant) override;
};

// One that can be clicked, and submitted from the keyboard.
class ClickableButton : public LibraryButton, public PointerClickHandler, public SubmitHandler {
  REFLECTED(ClickableButton, LibraryButton)

 public:
  void OnPointerClick(PointerEvent& event) override;
  void OnSubmit() override;

 protected:
  virtual void Click() = 0;
  // False while the press has turned into another gesture.
  virtual bool TakesClick() const { return true; }

 private:
  Routine ShowSubmit();
};

}  // namespace VostDigital::Libs::UIExtensions
