/*
 * Turns an object's `rect` node into a Placement, starting from one that fills the parent. Anchors
 * are read first, then the plain entries, and the margin last, so the result does not depend on
 * the order in which the keys are written. Each step overwrites or adjusts what the one before it
 * left.
 */
#include "engine/scene/internal/placement_reader.h"

#include <map>

#include <fmt/format.h>

#include "engine/reflection/scene_value.h"

namespace VostDigital {
namespace {

template <class T>
T ValueOf(const SceneNode& node) {
  T value;
  ReadSceneValue(node, value);
  return value;
}

void ReadAnchors(const SceneNode& node, SceneObject::Placement& placement) {
  // The least x and y, then the greatest.
  static const std::map<std::string, Vector4> kNamed = {
      {"fill", {0, 0, 1, 1}},
      {"center", {0.5f, 0.5f, 0.5f, 0.5f}},
      {"top", {0.5f, 1, 0.5f, 1}},
      {"bottom", {0.5f, 0, 0.5f, 0}},
      {"left", {0, 0.5f, 0, 0.5f}},
      {"right", {1, 0.5f, 1, 0.5f}},
      {"top-left", {0, 1, 0, 1}},
      {"top-right", {1, 1, 1, 1}},
      {"bottom-left", {0, 0, 0, 0}},
      {"bottom-right", {1, 0, 1, 0}},
      {"top-edge", {0, 1, 1, 1}},
      {"bottom-edge", {0, 0, 1, 0}},
      {"left-edge", {0, 0, 0, 1}},
      {"right-edge", {1, 0, 1, 1}},
      {"middle-row", {0, 0.5f, 1, 0.5f}},
      {"middle-column", {0.5f, 0, 0.5f, 1}},
  };

  Vector4 anchors;
  if (node.isList()) {
    // The Rect only carries the four numbers: its width and height hold the greatest x and y here,
    // not a size.
    const auto numbers = ValueOf<Rect>(node);
    anchors = {numbers.x, numbers.y, numbers.width, numbers.height};
  } else if (const auto found = kNamed.find(node.AsScalar()); found != kNamed.end()) {
    anchors = found->second;
  } else {
    node.Fail(fmt::format("\"{}\" names no anchors", node.text));
  }
  placement.anchorMin = {anchors.x, anchors.y};
  placement.anchorMax = {anchors.z, anchors.w};
  // The pivot defaults to the middle of the anchors: "top-edge" runs from (0, 1) to (1, 1) and
  // gives (0.5, 1).
  placement.pivot = (placement.anchorMin + placement.anchorMax) / 2;
}

// Along an axis that stretches, a margin insets both edges; along one that does not, it moves the
// object away from the side that it is anchored to.
void ApplyMargin(RectOffset margin, SceneObject::Placement& placement) {
  const Vector2 low{static_cast<float>(margin.left), static_cast<float>(margin.bottom)};
  const Vector2 high{static_cast<float>(margin.right), static_cast<float>(margin.top)};
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    // For left 10, right 30 and pivot 0.5 the position moves by -10; if the axis stretches, the
    // size also shrinks by 40, which leaves 10 free on the left and 30 on the right.
    placement.anchoredPosition[axis] += Lerp(low[axis], -high[axis], placement.pivot[axis]);
    if (placement.anchorMin[axis] != placement.anchorMax[axis]) {
      placement.sizeDelta[axis] -= low[axis] + high[axis];
    }
  }
}

}  // namespace

SceneObject::Placement ReadPlacement(const SceneNode* rect) {
  auto placement = SceneObject::Placement::FillParent();
  if (!rect) return placement;
  // Before the loop, because it sets a pivot that a written `pivot` must be able to replace.
  if (const SceneNode* anchors = rect->Find("anchors")) ReadAnchors(*anchors, placement);

  for (const SceneNode& entry : rect->AsMap()) {
    if (entry.key == "pivot") {
      placement.pivot = ValueOf<Vector2>(entry);
    } else if (entry.key == "position") {
      placement.anchoredPosition = ValueOf<Vector2>(entry);
    } else if (entry.key == "size") {
      placement.sizeDelta = ValueOf<Vector2>(entry);
    } else if (entry.key == "scale") {
      placement.localScale = ValueOf<Vector2>(entry);
    } else if (entry.key == "rotation") {
      placement.localRotation = static_cast<float>(entry.AsNumber());
    } else if (entry.key != "anchors" && entry.key != "margin") {
      entry.Fail(fmt::format("a rect has no \"{}\"", entry.key));
    }
  }
  // After the loop, because it adds to the position and size that the loop assigns, and weighs the
  // two sides by the final pivot.
  if (const SceneNode* margin = rect->Find("margin")) {
    ApplyMargin(ValueOf<RectOffset>(*margin), placement);
  }
  return placement;
}

}  // namespace VostDigital
