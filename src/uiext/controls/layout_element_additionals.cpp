/*
 * Sizes an object to its canvas, with a separate limit for each axis. Waking fixes the anchors and
 * subscribes to the stage's resizing. Enabling, a new parent, a changed rectangle and a resized
 * stage then all lead to Refresh, which starts a coroutine unless one is still running.
 */
#include "uiext/controls/layout_element_additionals.h"

#include "engine/core/runtime.h"
#include "engine/reflection/reflect.h"

namespace VostDigital::Libs::UIExtensions {

REFLECT(LayoutElementAdditionals) {
  REFLECT_FIELD(canvas);
  REFLECT_FIELD(maxWidth);
  REFLECT_FIELD(maxHeight);
  REFLECT_OPERATION(Refresh);
}

void LayoutElementAdditionals::Refresh() {
  if (isActiveAndEnabled() && canvas && !refresh_.isRunning()) {
    refresh_ = StartRoutine(RefreshCoroutine());
  }
}

void LayoutElementAdditionals::Awake() {
  SceneObject::Placement placement = sceneObject().placement();
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    const bool stretches = !Approximately(placement.anchorMin[axis], placement.anchorMax[axis]);
    if (Vector2{maxWidth, maxHeight}[axis] >= 0 && stretches) {
      // Anchors that coincide take the parent's size out of this side, so that SetSize alone
      // decides it.
      placement.anchorMin[axis] = placement.anchorMax[axis] = placement.pivot[axis] = 0.5f;
    }
  }
  sceneObject().setPlacement(placement);
  // It no longer stretches, so its own rectangle would not tell it that the window changed.
  Service<Stage>().resized.AddListener(this, [this] { Refresh(); });
}

Routine LayoutElementAdditionals::RefreshCoroutine() {
  co_await WaitForEndOfFrame();
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    // With a limit of 600, a canvas 800 wide gives 600 and one 400 wide gives 400. The canvas is
    // tested again because it may have gone during the wait.
    if (const float most = Vector2{maxWidth, maxHeight}[axis]; most >= 0 && canvas) {
      sceneObject().SetSize(axis, std::min(canvas->sceneObject().size()[axis], most));
    }
  }
}

}  // namespace VostDigital::Libs::UIExtensions
