/*
 * Two controllers that set their own object's size, one from its measured content and one from a
 * ratio of width to height. Arrange runs once per axis, and the horizontal pass has to come first,
 * because a height that follows from the width reads the width already set.
 */
#include "engine/layout/fitters.h"

#include "engine/graphics/graphic.h"
#include "engine/reflection/reflect.h"

namespace VostDigital {

REFLECT(ContentSizeFitter) {
  REFLECT_FIELD(horizontalFit);
  REFLECT_FIELD(verticalFit);
  REFLECT_FIELD(atLeastAnchors);
}

void ContentSizeFitter::Arrange(Axis axis) {
  const FitMode mode = axis == Axis::Horizontal ? horizontalFit : verticalFit;
  if (mode == FitMode::Unconstrained) return;

  SceneObject& object = sceneObject();
  const Extent wanted = Layout::Measure(object, axis);
  // Size less sizeDelta is the span of the anchors. With a span of 600, content of 200 gives 600
  // and content of 900 gives 900.
  const float least = atLeastAnchors ? (object.size() - object.sizeDelta())[axis] : 0;
  object.SetSize(axis, std::max(mode == FitMode::MinSize ? wanted.min : wanted.preferred, least));
}

REFLECT(AspectRatioFitter) {
  REFLECT_FIELD(aspectMode);
  REFLECT_FIELD(aspectRatio);
}

Extent AspectRatioFitter::Measure(Axis axis) {
  const float ratio = Ratio();
  if (axis == Axis::Horizontal || aspectMode != AspectMode::WidthControlsHeight || ratio <= 0) {
    return {};
  }
  // A width of 300 at a ratio of 1.5 gives 200. Arrange uses this same figure, so measuring and
  // arranging agree.
  const float height = std::round(sceneObject().size().x / ratio);
  return {height, height};
}

void AspectRatioFitter::Arrange(Axis axis) {
  SceneObject& object = sceneObject();
  const float ratio = Ratio();
  if (ratio <= 0) return;
  if (aspectMode == AspectMode::WidthControlsHeight) {
    if (axis == Axis::Vertical) object.SetSize(axis, Measure(axis).preferred);
  } else if (axis == Axis::Horizontal && object.parent()) {
    // Stretching with the parent is what brings it here again when the parent changes size.
    const Vector2 room = object.parent()->size();
    // In a room of 400 by 300 with a ratio of 2, fitting gives 400 by 200 and enveloping gives 600
    // by 300. Both axes are set in this one pass.
    const float width = aspectMode == AspectMode::FitInParent ? std::min(room.x, room.y * ratio)
                                                              : std::max(room.x, room.y * ratio);
    object.setAnchorMin({0, 0});
    object.setAnchorMax({1, 1});
    object.setAnchoredPosition({});
    object.setSizeDelta(Vector2{width, width / ratio} - room);
  }
}

float AspectRatioFitter::Ratio() const {
  if (aspectRatio > 0) return aspectRatio;
  const auto* graphic = sceneObject().GetComponent<Graphic>();
  const auto texture = graphic ? graphic->mainTexture() : nullptr;
  // The test of the height avoids a division by zero; callers take 0 as a sign to leave the size
  // alone.
  return texture && texture->height() > 0 ? static_cast<float>(texture->width()) / texture->height()
                                          : 0;
}

}  // namespace VostDigital
