#include "engine/layout/layout_group.h"

#include "engine/layout/layout_element.h"
#include "engine/reflection/reflect.h"

namespace VostDigital {

REFLECT(LayoutGroup) {
  REFLECT_PROPERTY(padding, setPadding);
  REFLECT_FIELD(childAlignment);
  REFLECT_FIELD(maxContentWidth);
}

void LayoutGroup::setPadding(RectOffset padding) {
  padding_ = padding;
  MarkDirty();
}

std::vector<SceneObject*> LayoutGroup::ArrangedChildren() const {
  std::vector<SceneObject*> children = sceneObject().children();
  std::erase_if(children, [](const SceneObject* child) {
    return !child->activeInHierarchy() || LayoutElement::IsIgnored(*child);
  });
  return children;
}

Extent LayoutGroup::Measure(Axis axis) {
  Measured& measured = measured_[static_cast<int>(axis)];
  if (measured.generation != Layout::generation()) {
    const auto around = static_cast<float>(padding_.Along(axis));
    const Extent content = MeasureContent(axis);
    measured = {Layout::generation(), {content.min + around, content.preferred + around}};
  }
  return measured.extent;
}

LayoutGroup::Span LayoutGroup::ContentSpan(Axis axis) const {
  Span span{static_cast<float>(axis == Axis::Horizontal ? padding_.left : padding_.top),
            sceneObject().size()[axis] - static_cast<float>(padding_.Along(axis))};
  if (axis == Axis::Horizontal && maxContentWidth > 0 && span.size > maxContentWidth) {
    span = {span.start + (span.size - maxContentWidth) / 2, maxContentWidth};
  }
  return span;
}

void LayoutGroup::Place(SceneObject& child, Axis axis, Span span) {
  const bool horizontal = axis == Axis::Horizontal;
  SceneObject::Placement placement = child.placement();
  placement.anchorMin[axis] = placement.anchorMax[axis] = horizontal ? 0 : 1;
  placement.sizeDelta[axis] = span.size;
  placement.anchoredPosition[axis] = horizontal ? span.start + span.size * placement.pivot.x
                                                : -span.start - span.size * (1 - placement.pivot.y);
  child.setPlacement(placement);
}

}  // namespace VostDigital
