/*
 * Turns pointer, selection and submit events into a tint for a group of graphics. Handlers change
 * one flag through Note, which works out the state from the flags, and Evaluate fades the graphics
 * to the colour for that state. Update polls for changes in interactability, since no handler here
 * reports them.
 */
#include "uiext/controls/selectable_additionals.h"

#include <array>

#include "engine/reflection/reflect.h"
#include "uiext/internal/object_helpers.h"

namespace VostDigital::Libs::UIExtensions {

REFLECT(SelectableAdditionals) {
  REFLECT_FIELD(transition);
  REFLECT_FIELD(graphicContainer);
  REFLECT_FIELD(colorBlock);
}

void SelectableAdditionals::OnPointerDown(PointerEvent& event) {
  if (event.isPrimary()) Note(isPointerDown_, true, &event);
}

void SelectableAdditionals::OnPointerUp(PointerEvent& event) {
  if (event.isPrimary()) Note(isPointerDown_, false, &event);
}

void SelectableAdditionals::OnSubmit() {
  // The control's own submit may have switched the object off.
  if (isActiveAndEnabled()) StartRoutine(ShowSubmit());
}

void SelectableAdditionals::Awake() {
  if (transition != Transition::ObjectTint) return Destroy();
  control_ = sceneObject().GetComponent<Selectable>();
  if (!control_) throw std::logic_error("SelectableAdditionals needs a selectable beside it.");
  if (control_->transition == Selectable::Transition::ColorTint) {
    // The control must stop tinting by itself, or its own colour would compete with the one given
    // here.
    control_->transition = Selectable::Transition::None;
    control_->targetGraphic = nullptr;
  }
  Evaluate(true);
}

void SelectableAdditionals::OnEnable() {
  interactable_ = IsInteractable();
  currentSelectionState_ = hasSelection_ ? SelectionState::Highlighted : SelectionState::Normal;
  Evaluate(true);
}

void SelectableAdditionals::Update() {
  // The exchange stores the new value and yields the old one, so the colour is evaluated only in a
  // frame where the two differ.
  if (std::exchange(interactable_, IsInteractable()) != IsInteractable()) Evaluate(false);
}

void SelectableAdditionals::OnDisable() {
  isPointerInside_ = isPointerDown_ = hasSelection_ = false;
  // Without a control nothing was tinted, so the graphics keep their colours.
  if (control_) TintAllUnder(graphicContainer, Color::White(), 0);
}

void SelectableAdditionals::Note(bool& flag, bool value, const PointerEvent* pointer) {
  flag = value;
  // Followed also while the control is unusable, or it would come back looking pressed.
  currentSelectionState_ = isPointerInside_ && isPointerDown_ ? SelectionState::Pressed
                           : IsHighlighted(pointer)           ? SelectionState::Highlighted
                                                              : SelectionState::Normal;
  if (IsInteractable()) Evaluate(false);
}

bool SelectableAdditionals::IsHighlighted(const PointerEvent* pointer) const {
  if (hasSelection_) return true;
  if (!pointer) return isPointerInside_;
  const bool pressedHere = pointer->pointerPress == &sceneObject();
  // While pressed, it stays highlighted even if the pointer has slid off. Otherwise a pointer that
  // was pressed on another object and dragged over this one does not highlight it.
  return isPointerDown_ ? pressedHere : isPointerInside_ && (pressedHere || !pointer->pointerPress);
}

void SelectableAdditionals::Evaluate(bool instant) {
  if (!control_ || !sceneObject().activeInHierarchy()) return;
  // A component that is itself switched off does not count as disabled here and keeps the current
  // state's colour.
  const SelectionState state =
      enabled() && !IsInteractable() ? SelectionState::Disabled : currentSelectionState_;
  const std::array colors{colorBlock.normalColor, colorBlock.highlightedColor,
                          colorBlock.pressedColor, colorBlock.disabledColor};
  TintAllUnder(graphicContainer, colors[static_cast<int>(state)] * colorBlock.colorMultiplier,
               instant ? 0 : colorBlock.fadeDuration);
}

Routine SelectableAdditionals::ShowSubmit() {
  // Note reports Pressed only if the pointer is both inside and down, so a submit has to pretend
  // both.
  isPointerInside_ = true;
  Note(isPointerDown_, true, nullptr);
  co_await WaitForSeconds(colorBlock.fadeDuration);
  isPointerInside_ = false;
  Note(isPointerDown_, false, nullptr);
}

}  // namespace VostDigital::Libs::UIExtensions
