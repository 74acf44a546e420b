#pragma once

#include "engine/values/date_time.h"
#include "uiext/buttons/library_button.h"

namespace VostDigital::Libs::UIExtensions {

// Raises OnPress at once, and again and again while it is held.
class RepeatButton : public LibraryButton {
  REFLECTED(RepeatButton, LibraryButton)

 public:
  // Milliseconds; 0 is every frame.
  double repeatInterval = 0;
  // It goes on, and stays pressed, when the pointer leaves it.
  bool ignorePointerExit = false;
  Event<> OnBeginPress, OnPress, OnEndPress;

  void FireBeginPress() const { OnBeginPress.Invoke(); }
  void FirePress() const { OnPress.Invoke(); }
  void FireEndPress() const { OnEndPress.Invoke(); }

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;

 protected:
  bool HoldsLook() const override { return pressing_ && ignorePointerExit; }
  void Update() override;
  void OnDisable() override;

 private:
  bool FollowsPointer(const PointerEvent& event) const;
  void EndPress();

  DateTime lastFireTime_;
  // The pointer is down, and the repeating goes on.
  bool pressing_ = false, active_ = false;
};

}  // namespace VostDigital::Libs::UIExtensions
