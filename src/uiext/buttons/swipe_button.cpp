/*
 * Measures a drag from its begin to its end and fires at most one of the four swipe events for it.
 * isSwipe_ stays set in between, refusing clicks and holding the look until the end, a cancel or
 * disabling clears it.
 */
#include "uiext/buttons/swipe_button.h"

#include "device/device_screen.h"
#include "engine/core/runtime.h"
#include "engine/reflection/reflect.h"

namespace VostDigital::Libs::UIExtensions {

REFLECT(SwipeButton) {
  REFLECT_FIELD(minSwipeDistance);
  REFLECT_FIELD(maxSwipeTime);
  REFLECT_FIELD(OnClick);
  REFLECT_FIELD(OnSwipeUp);
  REFLECT_FIELD(OnSwipeDown);
  REFLECT_FIELD(OnSwipeLeft);
  REFLECT_FIELD(OnSwipeRight);
  REFLECT_OPERATION(FireClick);
  REFLECT_OPERATION(FireSwipeUp);
  REFLECT_OPERATION(FireSwipeDown);
  REFLECT_OPERATION(FireSwipeLeft);
  REFLECT_OPERATION(FireSwipeRight);
}

void SwipeButton::OnBeginDrag(PointerEvent& event) {
  if (!Accepts(event)) return;
  isSwipe_ = true;
  fingerStartTime_ = DateTime::UtcNow();
  fingerStartPos_ = event.position;
}

void SwipeButton::OnEndDrag(PointerEvent& event) {
  if (!event.isPrimary()) return;
  if (const Event<>* swipe =
          isSwipe_ && IsUsable() ? EventFor(event.position - fingerStartPos_) : nullptr) {
    swipe->Invoke();
  }
  OnCancel();
}

void SwipeButton::OnCancel() {
  // Cleared first, because HoldsLook reads it.
  isSwipe_ = false;
  ShowRestingLook();
}

void SwipeButton::OnDisable() {
  isSwipe_ = false;
  ClickableButton::OnDisable();
}

const Event<>* SwipeButton::EventFor(Vector2 travel) const {
  constexpr double kUnitsPerInch = 2540, kUsualDensity = 72;
  const double density = Service<DeviceScreen>().density();
  // Converts by density to hundredths of a millimetre: a travel of 100 at density 254 gives 1000,
  // beyond the default minimum of 500.
  const double distance =
      travel.magnitude() * kUnitsPerInch / (density > 0 ? density : kUsualDensity);
  const double elapsed = (DateTime::UtcNow() - fingerStartTime_).totalMilliseconds();
  // Both limits are exclusive: exactly maxSwipeTime or exactly minSwipeDistance is no swipe.
  if (elapsed >= maxSwipeTime || distance <= minSwipeDistance) return nullptr;

  // A perfect diagonal counts as horizontal: (30, -30) is a swipe to the right.
  if (std::abs(travel.y) > std::abs(travel.x)) return travel.y > 0 ? &OnSwipeUp : &OnSwipeDown;
  return travel.x > 0 ? &OnSwipeRight : &OnSwipeLeft;
}

}  // namespace VostDigital::Libs::UIExtensions
