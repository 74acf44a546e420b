/*
 * Adds events and helpers to the engine's controls by extending the points where they change
 * state. The dropdown counts as open from the creation of its blocker to its destruction, and the
 * slider reports a slide's start and end through Announce. In both, the base call comes first and
 * the flag is set before the listeners run.
 */
#include "uiext/controls/improved_controls.h"

#include "engine/graphics/text.h"
#include "engine/reflection/reflect.h"

namespace VostDigital::Libs::UIExtensions {

REFLECT(ImprovedButton) {
  REFLECT_ALIAS(notInteractable, setNotInteractable);
  REFLECT_OPERATION(FireClick);
  REFLECT_OPERATION(SetColorToAllTexts);
}

void ImprovedButton::SetColorToAllTexts(const std::string& htmlColor) const {
  // Parsed before the loop, so a bad colour throws before any text has changed.
  const Color color = RequireHtmlColor(htmlColor);
  for (Text* text : sceneObject().GetComponentsInChildren<Text>(Inactive::Include)) {
    text->setColor(color);
  }
}

REFLECT(ImprovedDropdown) {
  REFLECT_FIELD(OnDropdownOpened);
  REFLECT_FIELD(OnDropdownClosed);
}

SceneObject& ImprovedDropdown::CreateBlocker() {
  SceneObject& blocker = Dropdown::CreateBlocker();
  isOpen_ = true;
  OnDropdownOpened.Invoke();
  return blocker;
}

void ImprovedDropdown::DestroyBlocker(SceneObject& blocker) {
  Dropdown::DestroyBlocker(blocker);
  isOpen_ = false;
  OnDropdownClosed.Invoke();
}

REFLECT(ImprovedSlider) {
  REFLECT_FIELD(OnBeginSlide);
  REFLECT_FIELD(OnEndSlide);
}

void ImprovedSlider::OnPointerDown(PointerEvent& event) {
  Slider::OnPointerDown(event);
  Announce(true);
}

void ImprovedSlider::OnPointerUp(PointerEvent& event) {
  Slider::OnPointerUp(event);
  Announce(false);
}

void ImprovedSlider::OnCancel() {
  // Only a slide that has begun gets an end.
  if (isDragging_) Announce(false);
}

void ImprovedSlider::Announce(bool dragging) {
  if (!IsInteractable()) return;
  isDragging_ = dragging;
  (dragging ? OnBeginSlide : OnEndSlide).Invoke(normalizedValue());
}

REFLECT(ImprovedScrollbar) {}

REFLECT(ImprovedToggle) {}

}  // namespace VostDigital::Libs::UIExtensions
