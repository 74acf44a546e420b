#pragma once

#include <memory>
#include <string>

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/graphic.h"
#include "engine/input/focus.h"
#include "engine/input/handlers.h"

namespace VostDigital {

struct ColorBlock {
  REFLECTED_RECORD(ColorBlock)
  Color normalColor = Color::White();
  Color highlightedColor = ToColor({245, 245, 245, 255});
  Color pressedColor = ToColor({200, 200, 200, 255});
  Color selectedColor = ToColor({245, 245, 245, 255});
  Color disabledColor = ToColor({200, 200, 200, 128});
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

// A state without a sprite shows the image's own.
struct SpriteState {
  REFLECTED_RECORD(SpriteState)
  std::shared_ptr<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

struct AnimationTriggers {
  REFLECTED_RECORD(AnimationTriggers)
  std::string normalTrigger = "Normal", highlightedTrigger = "Highlighted";
  std::string pressedTrigger = "Pressed", selectedTrigger = "Selected";
  std::string disabledTrigger = "Disabled";
};

// The base of the interactive controls: it takes the focus, and shows hover, press, selection and
// whether it can be used.
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler,
                   public Focusable,
                   public CursorSource,
                   public CanvasGroupListener {
  REFLECTED(Selectable, Component)

 public:
  enum class Transition { None, ColorTint, SpriteSwap, Animation };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  // A change to these shows with the next change of state.
  Transition transition = Transition::ColorTint;
  // Without one, the graphic on its own object is taken when it wakes.
  Ref<Graphic> targetGraphic;
  ColorBlock colors;
  SpriteState spriteState;
  AnimationTriggers animationTriggers;
  // False keeps the keyboard focus away from it.
  bool navigable = true;

  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable);
  // Its own flag and the canvas groups above it.
  virtual bool IsInteractable() const;
  // Active, enabled and interactable.
  bool IsUsable() const { return isActiveAndEnabled() && IsInteractable(); }
  // Gives it the keyboard focus.
  void Select();

  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  bool CanTakeFocus() const override { return navigable && IsUsable(); }
  Cursor cursor() const override { return IsInteractable() ? Cursor::Hand : Cursor::Arrow; }

 protected:
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  bool hasSelection() const;
  // The event is of the primary button, and the control is usable.
  bool Accepts(const PointerEvent& event) const { return event.isPrimary() && IsUsable(); }

  virtual SelectionState currentSelectionState() const;
  // Every change of look goes through here.
  virtual void DoStateTransition(SelectionState state, bool instant);
  void ShowCurrentState(bool instant = false);

  void Awake() override;
  void OnEnable() override { ShowCurrentState(true); }
  void OnDisable() override;
  void OnParentChanged() override { ShowCurrentState(); }
  void OnCanvasGroupChanged() override { ShowCurrentState(); }

 private:
  bool interactable_ = true, pointerInside_ = false, pointerDown_ = false;
};

}  // namespace VostDigital
