#pragma once

#include "uiext/buttons/library_button.h"

namespace VostDigital::Libs::UIExtensions {

// A knob that slides up to its own size away. Released far enough, it glides the rest of the way,
// raises that direction's event and stays there; released nearer, it glides home.
class DragButton : public ClickableButton,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public CancelHandler {
  REFLECTED(DragButton, ClickableButton)

 public:
  using Direction = Axis;

  bool allowUp = false, allowDown = false, allowLeft = true, allowRight = true;
  // The fraction of its size that is far enough.
  float minDragFactor = 0.5f;
  Event<> OnClick, OnDragUp, OnDragDown, OnDragLeft, OnDragRight;

  SceneObject& rectTransform() const { return sceneObject(); }

  void FireClick() const { OnClick.Invoke(); }
  void FireDragUp() const { OnDragUp.Invoke(); }
  void FireDragDown() const { OnDragDown.Invoke(); }
  void FireDragLeft() const { OnDragLeft.Invoke(); }
  void FireDragRight() const { OnDragRight.Invoke(); }

  void OnPotentialDrag(PointerEvent& event) override { initialEventPosition_ = event.position; }
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnCancel() override;

 protected:
  void Click() override { FireClick(); }
  bool TakesClick() const override { return !isDragging_ && !isReseting_; }
  bool HoldsLook() const override { return isDragging_; }
  void Awake() override;
  void OnDisable() override;

 private:
  bool Moves(const PointerEvent& event) const { return Accepts(event) && !isReseting_; }
  Routine MoveToCoroutine(Vector2 target, const Event<>* arrived);

  // In its parent's units rather than the screen's, so that it holds when the page is laid out
  // later, scrolled or resized.
  Vector2 beginPosition_;
  Vector2 initialEventPosition_, dragStart_;
  Direction eventDirection_ = Direction::Horizontal;
  bool isDragging_ = false, isReseting_ = false;
};

}  // namespace VostDigital::Libs::UIExtensions
