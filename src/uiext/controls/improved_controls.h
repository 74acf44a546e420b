/*
 * Extends the engine's button, dropdown and slider with an inverted interactable switch, open and
 * close events, and slide events. The scrollbar and the toggle gain only a reflected type of their
 * own.
 */
#pragma once

#include <string>

#include "engine/controls/button.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/scrollbar.h"
#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "uiext/buttons/library_button.h"

namespace VostDigital::Libs::UIExtensions {

class ImprovedButton : public WithNotInteractable<Button> {
  // Names Button as the base, since the template in between is not reflected itself.
  REFLECTED(ImprovedButton, Button)

 public:
  // Runs the listeners directly, without asking whether the button is interactable.
  void FireClick() const { onClick.Invoke(); }
  // Throws for a text that is no HTML colour.
  void SetColorToAllTexts(const std::string& htmlColor) const;
};

class ImprovedDropdown : public Dropdown {
  REFLECTED(ImprovedDropdown, Dropdown)

 public:
  Event<> OnDropdownOpened, OnDropdownClosed;

  bool isOpen() const { return isOpen_; }

 protected:
  SceneObject& CreateBlocker() override;
  void DestroyBlocker(SceneObject& blocker) override;

 private:
  bool isOpen_ = false;
};

class ImprovedSlider : public Slider, public CancelHandler {
  REFLECTED(ImprovedSlider, Slider)

 public:
  using DynamicFloatEvent = Event<float>;

  // With the normalised value.
  DynamicFloatEvent OnBeginSlide, OnEndSlide;

  // Already true when OnBeginSlide fires, and already false when OnEndSlide does.
  bool isDragging() const { return isDragging_; }

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnCancel() override;

 private:
  void Announce(bool dragging);

  bool isDragging_ = false;
};

class ImprovedScrollbar : public Scrollbar {
  REFLECTED(ImprovedScrollbar, Scrollbar)
};

class ImprovedToggle : public Toggle {
  REFLECTED(ImprovedToggle, Toggle)
};

}  // namespace VostDigital::Libs::UIExtensions
