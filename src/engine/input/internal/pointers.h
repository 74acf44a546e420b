#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/input/pointer_event.h"
#include "engine/values/time_span.h"

namespace VostDigital {

class EventSystem;

struct PointerInput {
  enum class Kind { Move, Press, Release, Wheel, Leave, CancelAll };

  Kind kind = Kind::Move;
  // None for the mouse.
  std::optional<int> finger;
  PointerButton button = PointerButton::Left;
  Vector2 position, notches;
  TimeSpan time;
  // Qt's own items handle the gesture; here it only moves the hover and the focus.
  bool embedded = false;
};

// Makes gestures of what the mouse and the fingers do, and tells the handlers.
class Pointers {
 public:
  explicit Pointers(EventSystem& system);

  // The scene may have moved under a mouse that has not.
  void BeginFrame();
  void Handle(const PointerInput& input);

  Vector2 primaryPosition() const { return primaryPosition_; }
  bool isPrimaryHeld() const;
  SceneObject* hovered() const { return mouse_.front().event.hit; }

 private:
  struct Sample {
    TimeSpan time;
    Vector2 position;
  };

  struct Pointer {
    PointerEvent event;
    bool held = false;
    // The object that a release on it would click.
    Ref<SceneObject> clickable;
    // From the hit upwards.
    std::vector<Ref<SceneObject>> entered;
    std::deque<Sample> trail;
  };

  void HandleMouse(const PointerInput& input);
  void HandleFinger(const PointerInput& input);
  void CancelAll();

  static void Hover(Pointer& pointer, SceneObject* hit);
  void Move(Pointer& pointer, const PointerInput& input) const;
  void Press(Pointer& pointer, const PointerInput& input);
  static void Release(Pointer& pointer);

  EventSystem& system_;
  // One for each button. Only the left one enters and leaves objects.
  std::array<Pointer, 3> mouse_;
  bool mouseInside_ = false;
  std::map<int, Pointer> fingers_;

  std::optional<int> primaryFinger_;
  Vector2 primaryPosition_;
  bool primaryPressedInFrame_ = false;
  std::optional<Sample> lastPress_;
  int clickCount_ = 0;
};

}  // namespace VostDigital
