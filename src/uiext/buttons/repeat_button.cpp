/*
 * Fires OnBeginPress and OnPress when the pointer goes down, then lets Update repeat OnPress by
 * elapsed time until the press ends. Leaving the button clears active_ but keeps pressing_, so
 * coming back resumes the press with a new OnBeginPress.
 */
#include "uiext/buttons/repeat_button.h"

#include "engine/reflection/reflect.h"

namespace VostDigital::Libs::UIExtensions {

REFLECT(RepeatButton) {
  REFLECT_FIELD(repeatInterval);
  REFLECT_FIELD(ignorePointerExit);
  REFLECT_FIELD(OnBeginPress);
  REFLECT_FIELD(OnPress);
  REFLECT_FIELD(OnEndPress);
  REFLECT_OPERATION(FireBeginPress);
  REFLECT_OPERATION(FirePress);
  REFLECT_OPERATION(FireEndPress);
}

void RepeatButton::OnPointerDown(PointerEvent& event) {
  LibraryButton::OnPointerDown(event);
  if (!Accepts(event)) return;
  // Set first: a listener that switches the button off must end the press, not leave it running.
  pressing_ = active_ = true;
  lastFireTime_ = DateTime::UtcNow();
  FireBeginPress();
  FirePress();
}

void RepeatButton::OnPointerUp(PointerEvent& event) {
  LibraryButton::OnPointerUp(event);
  if (Accepts(event)) {
    EndPress();
  } else if (event.isPrimary() && !active_) {
    // Forgets a paused press, so that a later enter cannot resume it. One that still runs is left
    // for Update to end.
    pressing_ = false;
  }
}

void RepeatButton::OnPointerEnter(PointerEvent& event) {
  LibraryButton::OnPointerEnter(event);
  if (!FollowsPointer(event)) return;
  active_ = true;
  FireBeginPress();
}

void RepeatButton::OnPointerExit(PointerEvent& event) {
  LibraryButton::OnPointerExit(event);
  if (!FollowsPointer(event)) return;
  active_ = false;
  FireEndPress();
}

void RepeatButton::Update() {
  if (!active_) return;
  if (!IsInteractable()) return EndPress();

  const DateTime now = DateTime::UtcNow();
  // With an interval of 100, 99 ms returns and 100 ms fires. The count restarts from now, so a
  // long frame gives one OnPress and no catching up.
  if ((now - lastFireTime_).totalMilliseconds() < repeatInterval) return;
  lastFireTime_ = now;
  FirePress();
}

void RepeatButton::OnDisable() {
  if (active_) EndPress();
  pressing_ = false;
  LibraryButton::OnDisable();
}

bool RepeatButton::FollowsPointer(const PointerEvent& event) const {
  return pressing_ && !ignorePointerExit && Accepts(event);
}

void RepeatButton::EndPress() {
  pressing_ = active_ = false;
  FireEndPress();
  // HoldsLook kept the look during the press; pressing_ is false by now, so it can change.
  if (ignorePointerExit) ShowRestingLook();
}

}  // namespace VostDigital::Libs::UIExtensions
