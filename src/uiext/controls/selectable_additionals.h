/*
 * Declares a component that keeps three flags about the pointer and the selection and derives one
 * visual state from them. The handlers all report through Note, so the state is worked out in a
 * single place, whichever event came last.
 */
#pragma once

#include "engine/controls/selectable.h"

namespace VostDigital::Libs::UIExtensions {

// Beside a selectable, takes over its colour tint and gives it to every graphic in a container.
class SelectableAdditionals : public Component,
                              public PointerEnterHandler,
                              public PointerExitHandler,
                              public PointerDownHandler,
                              public PointerUpHandler,
                              public SelectHandler,
                              public DeselectHandler,
                              public SubmitHandler {
  REFLECTED(SelectableAdditionals, Component)

 public:
  enum class Transition { None, ObjectTint };
  // The values index the colour array in Evaluate, so their order must match the order of the
  // colours there.
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  // With None it removes itself when it wakes.
  Transition transition = Transition::None;
  Ref<SceneObject> graphicContainer;
  // Its fade duration is also how long a submit looks pressed.
  ColorBlock colorBlock;

  // False until Awake has found the control, so events that come earlier change the flags but no
  // colours.
  bool IsInteractable() const { return control_ && control_->IsInteractable(); }

  void OnPointerEnter(PointerEvent& event) override { Note(isPointerInside_, true, &event); }
  void OnPointerExit(PointerEvent& event) override { Note(isPointerInside_, false, &event); }
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnSelect() override { Note(hasSelection_, true, nullptr); }
  void OnDeselect() override { Note(hasSelection_, false, nullptr); }
  void OnSubmit() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  // `pointer` is null for the events of the keyboard.
  void Note(bool& flag, bool value, const PointerEvent* pointer);
  // Selection alone is enough; the pointer matters only without it.
  bool IsHighlighted(const PointerEvent* pointer) const;
  void Evaluate(bool instant);
  Routine ShowSubmit();

  // Stays null if the transition is None, because Awake then returns before looking for it.
  Ref<Selectable> control_;
  SelectionState currentSelectionState_ = SelectionState::Normal;
  // Cleared on disabling, as the exit, release or deselection may not arrive while the component
  // is off.
  bool isPointerInside_ = false, isPointerDown_ = false, hasSelection_ = false;
  bool interactable_ = false;
};

}  // namespace VostDigital::Libs::UIExtensions
