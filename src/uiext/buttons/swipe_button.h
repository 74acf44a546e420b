/*
 * Combines click and drag handling in one button. An accepted drag start records its time and
 * position and raises isSwipe_; while that is set, TakesClick refuses clicks and HoldsLook freezes
 * the look. The end of the drag is then checked against the two limits.
 */
#pragma once

#include "engine/values/date_time.h"
#include "uiext/buttons/library_button.h"

namespace VostDigital::Libs::UIExtensions {

// Tells a click from a quick swipe in one of four directions.
class SwipeButton : public ClickableButton,
                    public BeginDragHandler,
                    public DragHandler,
                    public EndDragHandler,
                    public CancelHandler {
  REFLECTED(SwipeButton, ClickableButton)

 public:
  // Hundredths of a millimetre on the screen.
  double minSwipeDistance = 500;
  // Milliseconds.
  double maxSwipeTime = 500;
  Event<> OnClick, OnSwipeUp, OnSwipeDown, OnSwipeLeft, OnSwipeRight;

  void FireClick() const { OnClick.Invoke(); }
  void FireSwipeUp() const { OnSwipeUp.Invoke(); }
  void FireSwipeDown() const { OnSwipeDown.Invoke(); }
  void FireSwipeLeft() const { OnSwipeLeft.Invoke(); }
  void FireSwipeRight() const { OnSwipeRight.Invoke(); }

  void OnBeginDrag(PointerEvent& event) override;
  // The path in between does not matter; only the start and the end are compared.
  void OnDrag(PointerEvent&) override {}
  void OnEndDrag(PointerEvent& event) override;
  void OnCancel() override;

 protected:
  void Click() override { FireClick(); }
  bool TakesClick() const override { return !isSwipe_; }
  bool HoldsLook() const override { return isSwipe_; }
  void OnDisable() override;

 private:
  // Null when the drag was too slow or too short, else one of this button's own events.
  const Event<>* EventFor(Vector2 travel) const;

  DateTime fingerStartTime_;
  Vector2 fingerStartPos_;
  bool isSwipe_ = false;
};

}  // namespace VostDigital::Libs::UIExtensions
