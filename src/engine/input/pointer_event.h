#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/values/vector.h"

namespace VostDigital {

enum class PointerButton { Left, Right, Middle };

// One mouse button or one finger, and the gesture that it is in. A finger counts as the left
// button.
struct PointerEvent {
  PointerButton button = PointerButton::Left;
  // None for the mouse.
  std::optional<int> finger;
  // In world coordinates.
  Vector2 position, pressPosition;
  // The motion since the event before; at the begin of a drag, since the press.
  Vector2 delta;
  // Pixels a second, over the last moments of a press.
  Vector2 velocity;
  // In notches of the wheel, positive when it turns away from the user.
  Vector2 scrollDelta;
  // 2 for the second press of a double click, and so on.
  int clickCount = 0;

  // The frontmost object under the pointer, now and at the press.
  Ref<SceneObject> hit, pressHit;
  // The objects that took the press and that take the drag.
  Ref<SceneObject> pointerPress, pointerDrag;
  bool dragging = false;
  // Cleared by a handler to keep the release from being a click.
  bool eligibleForClick = false;
  // Cleared by a handler of the potential drag to have the drag begin with the first motion.
  bool useDragThreshold = true;

  bool isPrimary() const { return button == PointerButton::Left; }
};

}  // namespace VostDigital
