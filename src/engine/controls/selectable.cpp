/*
 * Turns pointer, focus and interactability changes into one visible state for a control. The
 * handlers update two pointer flags, while the focus is asked of the EventSystem each time instead
 * of being stored here. They end in ShowCurrentState, which works out the state anew and passes it
 * to DoStateTransition to be shown as a tint, a sprite or an animation trigger.
 */
#include "engine/controls/selectable.h"

#include <array>

#include "engine/core/runtime.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/image.h"
#include "engine/input/event_system.h"
#include "engine/reflection/reflect.h"

namespace VostDigital {

REFLECT(ColorBlock) {
  REFLECT_FIELD(normalColor);
  REFLECT_FIELD(highlightedColor);
  REFLECT_FIELD(pressedColor);
  REFLECT_FIELD(selectedColor);
  REFLECT_FIELD(disabledColor);
  REFLECT_FIELD(colorMultiplier);
  REFLECT_FIELD(fadeDuration);
}

REFLECT(SpriteState) {
  REFLECT_FIELD(highlightedSprite);
  REFLECT_FIELD(pressedSprite);
  REFLECT_FIELD(selectedSprite);
  REFLECT_FIELD(disabledSprite);
}

REFLECT(AnimationTriggers) {
  REFLECT_FIELD(normalTrigger);
  REFLECT_FIELD(highlightedTrigger);
  REFLECT_FIELD(pressedTrigger);
  REFLECT_FIELD(selectedTrigger);
  REFLECT_FIELD(disabledTrigger);
}

REFLECT(Selectable) {
  REFLECT_FIELD(transition);
  REFLECT_FIELD(targetGraphic);
  REFLECT_FIELD(colors);
  REFLECT_FIELD(spriteState);
  REFLECT_FIELD(animationTriggers);
  REFLECT_FIELD(navigable);
  REFLECT_PROPERTY(interactable, setInteractable);
  REFLECT_OPERATION(Select);
}

void Selectable::setInteractable(bool interactable) {
  // Setting the same value again changes nothing and shows nothing.
  if (std::exchange(interactable_, interactable) == interactable) return;
  // A control that can no longer be used must not keep the keyboard focus.
  if (!interactable && isAwake()) Service<EventSystem>().Deselect(sceneObject());
  ShowCurrentState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::AllowInteraction(sceneObject());
}

void Selectable::Select() { Service<EventSystem>().SetSelected(&sceneObject()); }

void Selectable::OnPointerEnter(PointerEvent&) {
  pointerInside_ = true;
  ShowCurrentState();
}

void Selectable::OnPointerExit(PointerEvent&) {
  pointerInside_ = false;
  ShowCurrentState();
}

void Selectable::OnPointerDown(PointerEvent& event) {
  if (!event.isPrimary()) return;
  // A press counts as being inside even if no enter came before it; otherwise the state could not
  // become Pressed.
  pointerDown_ = pointerInside_ = true;
  if (CanTakeFocus()) Select();
  ShowCurrentState();
}

void Selectable::OnPointerUp(PointerEvent& event) {
  if (!event.isPrimary()) return;
  // Only the press ends here. With the pointer still inside, the control goes back to Highlighted.
  pointerDown_ = false;
  ShowCurrentState();
}

void Selectable::OnSelect() { ShowCurrentState(); }

void Selectable::OnDeselect() { ShowCurrentState(); }

bool Selectable::hasSelection() const {
  return Service<EventSystem>().selected() == &sceneObject();
}

// The order sets the precedence: disabled hides everything, and the pointer hides the selection. A
// press dragged off the control shows Selected or Normal, but the flag stays, so coming back shows
// Pressed again.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerInside_) return pointerDown_ ? SelectionState::Pressed : SelectionState::Highlighted;
  return hasSelection() ? SelectionState::Selected : SelectionState::Normal;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  // The arrays below are indexed by this, so each must list its entries in the order of
  // SelectionState.
  const auto index = static_cast<std::size_t>(state);
  if (transition == Transition::ColorTint && targetGraphic) {
    const std::array tints{colors.normalColor, colors.highlightedColor, colors.pressedColor,
                           colors.selectedColor, colors.disabledColor};
    targetGraphic->CrossFadeColor(tints[index] * colors.colorMultiplier,
                                  instant ? 0 : colors.fadeDuration);
  } else if (transition == Transition::SpriteSwap) {
    const std::array sprites{std::shared_ptr<Sprite>(), spriteState.highlightedSprite,
                             spriteState.pressedSprite, spriteState.selectedSprite,
                             spriteState.disabledSprite};
    // A target that is not an Image gives null here, and the swap shows nothing.
    auto* image = dynamic_cast<Image*>(targetGraphic.get());
    if (image) image->setOverrideSprite(sprites[index]);
  } else if (transition == Transition::Animation) {
    const AnimationTriggers& names = animationTriggers;
    const std::array triggers{&names.normalTrigger, &names.highlightedTrigger,
                              &names.pressedTrigger, &names.selectedTrigger,
                              &names.disabledTrigger};
    // Looked up on the control's own object, not on that of the target graphic.
    auto* animator = sceneObject().GetComponent<Animator>();
    if (animator) animator->SetTrigger(*triggers[index]);
  }
}

void Selectable::ShowCurrentState(bool instant) {
  // Changes before waking or while inactive are not shown; OnEnable catches up with them at once.
  if (isAwake() && isActiveAndEnabled()) DoStateTransition(currentSelectionState(), instant);
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = sceneObject().GetComponent<Graphic>();
}

void Selectable::OnDisable() {
  // Cleared so that the control does not come back hovered or pressed when it is enabled again.
  pointerInside_ = pointerDown_ = false;
  Service<EventSystem>().Deselect(sceneObject());
  // Normal is asked for directly, since currentSelectionState would answer Disabled for a control
  // that is not interactable.
  DoStateTransition(SelectionState::Normal, true);
}

}  // namespace VostDigital
