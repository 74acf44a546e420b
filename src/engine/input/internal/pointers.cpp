/*
 * Turns mouse and finger input into hover, press, click, drag and scroll calls on handlers. For a
 * press or release, Move first refreshes position, hit and hover, and Press or Release then works
 * on that fresh hit. A Pointer carries its gesture from Press to Release, while the primary
 * position and the click count are shared among pointers. BeginFrame has to run before a frame's
 * inputs, as it clears the mark of a new primary press.
 */
#include "engine/input/internal/pointers.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/raycast.h"
#include "engine/input/event_system.h"

namespace VostDigital {
namespace {

constexpr double kDoubleClickSeconds = 0.4, kVelocitySeconds = 0.1;

}  // namespace

Pointers::Pointers(EventSystem& system) : system_(system) {
  mouse_[1].event.button = PointerButton::Right;
  mouse_[2].event.button = PointerButton::Middle;
}

void Pointers::BeginFrame() {
  primaryPressedInFrame_ = false;
  if (mouseInside_) Hover(mouse_.front(), FrontmostAt(mouse_.front().event.position));
}

void Pointers::Handle(const PointerInput& input) {
  if (input.kind == PointerInput::Kind::CancelAll) {
    CancelAll();
  } else if (input.finger) {
    HandleFinger(input);
  } else {
    HandleMouse(input);
  }
}

bool Pointers::isPrimaryHeld() const {
  return primaryPressedInFrame_ || primaryFinger_ || mouse_.front().held;
}

void Pointers::HandleMouse(const PointerInput& input) {
  using Kind = PointerInput::Kind;
  mouseInside_ = input.kind != Kind::Leave;
  if (!mouseInside_) return Hover(mouse_.front(), nullptr);

  if (!primaryFinger_) primaryPosition_ = input.position;
  Pointer& pointer = mouse_[static_cast<int>(input.button)];
  for (Pointer& each : mouse_) {
    if (each.held || each.event.isPrimary() || &each == &pointer) Move(each, input);
  }

  if (input.kind == Kind::Press) {
    primaryPressedInFrame_ |= pointer.event.isPrimary();
    Press(pointer, input);
  } else if (input.kind == Kind::Release) {
    Release(pointer);
  } else if (input.kind == Kind::Wheel) {
    // Works on a copy, so the scroll amount does not stay in the event of later gestures.
    PointerEvent event = pointer.event;
    event.scrollDelta = input.notches;
    Send(FindHandler<ScrollHandler>(event.hit), &ScrollHandler::OnScroll, event);
  }
}

void Pointers::HandleFinger(const PointerInput& input) {
  const bool presses = input.kind == PointerInput::Kind::Press;
  // A finger whose press was not seen, or was ended by CancelAll, is ignored until it presses
  // anew.
  if (!presses && !fingers_.contains(*input.finger)) return;
  // Only a finger that comes down alone becomes primary. If it lifts while a second stays down,
  // none is primary until all are up and one presses again.
  if (presses && fingers_.empty()) {
    primaryFinger_ = input.finger;
    primaryPressedInFrame_ = true;
    // A mouse that lies idle would keep something highlighted.
    HandleMouse({.kind = PointerInput::Kind::Leave});
  }
  if (input.finger == primaryFinger_) primaryPosition_ = input.position;

  Pointer& pointer = fingers_[*input.finger];
  pointer.event.finger = input.finger;
  Move(pointer, input);
  if (presses) {
    Press(pointer, input);
  } else if (input.kind == PointerInput::Kind::Release) {
    Release(pointer);
    // Comes after Release, which needs the hit for click and drop.
    Hover(pointer, nullptr);
    fingers_.erase(*input.finger);
    if (input.finger == primaryFinger_) primaryFinger_.reset();
  }
}

void Pointers::CancelAll() {
  const auto cancel = [](Pointer& pointer) {
    // With no hit, Release finds no target for a click or a drop, yet still sends the up and the
    // end of a drag, now with zero velocity.
    Hover(pointer, nullptr);
    pointer.event.velocity = {};
    Release(pointer);
  };
  for (Pointer& pointer : mouse_) cancel(pointer);
  for (auto& [id, pointer] : std::exchange(fingers_, {})) cancel(pointer);
  primaryFinger_.reset();
}

void Pointers::Hover(Pointer& pointer, SceneObject* hit) {
  PointerEvent& event = pointer.event;
  event.hit = hit;
  if (!event.isPrimary()) return;

  std::vector<Ref<SceneObject>> now;
  for (; hit; hit = hit->visualParent()) now.emplace_back(hit);
  const auto before = std::exchange(pointer.entered, now);
  const auto lacks = [](const auto& objects, const SceneObject* object) {
    return std::ranges::find(objects, object, &Ref<SceneObject>::get) == objects.end();
  };
  // Going from B in A to C in A exits B and then enters C, and A hears nothing.
  for (const SceneObject* object : before) {
    if (lacks(now, object)) Send(object, &PointerExitHandler::OnPointerExit, event);
  }
  for (const SceneObject* object : now) {
    if (lacks(before, object)) Send(object, &PointerEnterHandler::OnPointerEnter, event);
  }
}

void Pointers::Move(Pointer& pointer, const PointerInput& input) const {
  PointerEvent& event = pointer.event;
  event.delta = input.position - std::exchange(event.position, input.position);
  Hover(pointer, FrontmostAt(event.position));
  if (!pointer.held) return;

  auto& trail = pointer.trail;
  trail.push_back({input.time, input.position});
  // The sample just added has age 0, so the trail never runs empty. What is left spans at most 0.1
  // seconds: 30 pixels in 0.06 seconds make 500 per second.
  const auto age = [&] { return (input.time - trail.front().time).totalSeconds(); };
  while (age() > kVelocitySeconds) trail.pop_front();
  // Events that arrive in one batch tell nothing of the speed.
  const auto seconds = static_cast<float>(age());
  event.velocity =
      seconds > 0.01f ? (input.position - trail.front().position) / seconds : Vector2{};

  if (!event.pointerDrag || event.delta == Vector2{}) return;
  if (!event.dragging) {
    const Vector2 travel = event.position - event.pressPosition;
    const auto threshold = static_cast<float>(system_.pixelDragThreshold);
    // With a threshold of 10, a travel of (6, 7) waits, and (6, 8), which is exactly 10, begins
    // the drag.
    if (event.useDragThreshold && travel.magnitude() < threshold) return;

    // The first drag event covers the whole way from the press, so nothing is lost to the
    // threshold.
    event.delta = travel;
    event.dragging = true;
    if (event.pointerPress != event.pointerDrag) {
      Send(event.pointerPress, &PointerUpHandler::OnPointerUp, event);
      // Cleared so that Release sends no second up and no click.
      event.pointerPress = pointer.clickable = nullptr;
    }
    Send(event.pointerDrag, &BeginDragHandler::OnBeginDrag, event);
  }
  Send(event.pointerDrag, &DragHandler::OnDrag, event);
}

void Pointers::Press(Pointer& pointer, const PointerInput& input) {
  PointerEvent& event = pointer.event;
  // Its release may have gone to another window.
  event.eligibleForClick = false;
  Release(pointer);
  if (input.embedded) return system_.SetSelected(event.hit);

  // Each press is measured against the last one: in one place, presses at 0, 0.3 and 0.6 seconds
  // count 1, 2 and 3, and one at 1.1 counts 1 again.
  const bool repeats =
      lastPress_ && (input.time - lastPress_->time).totalSeconds() < kDoubleClickSeconds &&
      (input.position - lastPress_->position).magnitude() < system_.pixelDragThreshold;
  event.clickCount = clickCount_ = repeats ? clickCount_ + 1 : 1;
  lastPress_ = {input.time, input.position};

  pointer.held = true;
  pointer.trail = {*lastPress_};
  event.pressPosition = event.position;
  event.delta = event.velocity = {};
  // Set anew here before the handlers run, so a handler that clears them affects this press only.
  event.useDragThreshold = event.eligibleForClick = true;
  event.pressHit = event.hit;
  // Comes before OnPointerDown, so a selection made there is kept.
  if (FindHandler<SelectHandler>(event.hit) != system_.selected()) system_.SetSelected(nullptr);

  pointer.clickable = FindHandler<PointerClickHandler>(event.hit);
  SceneObject* pressed = FindHandler<PointerDownHandler>(event.hit);
  // A control without a click of its own, such as a slider, hides the click of what lies around it.
  if (pressed && pointer.clickable && !pointer.clickable->IsWithin(*pressed)) {
    pointer.clickable = nullptr;
  }
  event.pointerPress = pressed ? pressed : pointer.clickable.get();
  Send(pressed, &PointerDownHandler::OnPointerDown, event);
  event.pointerDrag = FindHandler<DragHandler>(event.hit);
  Send(event.pointerDrag, &PotentialDragHandler::OnPotentialDrag, event);
}

void Pointers::Release(Pointer& pointer) {
  if (!std::exchange(pointer.held, false)) return;
  PointerEvent& event = pointer.event;
  Send(event.pointerPress, &PointerUpHandler::OnPointerUp, event);
  // A click needs the release to hit the same click object as the press.
  if (event.eligibleForClick && pointer.clickable == FindHandler<PointerClickHandler>(event.hit)) {
    Send(pointer.clickable, &PointerClickHandler::OnPointerClick, event);
  }
  // The event still says dragging during these calls, and the drop target hears of it before the
  // drag's owner.
  if (event.dragging) {
    if (event.pointerDrag) Send(FindHandler<DropHandler>(event.hit), &DropHandler::OnDrop, event);
    Send(event.pointerDrag, &EndDragHandler::OnEndDrag, event);
  }
  event.dragging = false;
  event.pointerPress = event.pointerDrag = pointer.clickable = nullptr;
}

}  // namespace VostDigital
