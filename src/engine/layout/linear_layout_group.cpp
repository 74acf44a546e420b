#include "engine/layout/linear_layout_group.h"

#include "engine/reflection/reflect.h"

namespace VostDigital {

REFLECT(LinearLayoutGroup) {
  REFLECT_FIELD(spacing);
  REFLECT_FIELD(childForceExpandWidth);
  REFLECT_FIELD(childForceExpandHeight);
}
REFLECT(HorizontalLayoutGroup) {}
REFLECT(VerticalLayoutGroup) {}

void LinearLayoutGroup::Arrange(Axis axis) {
  const Span room = ContentSpan(axis);
  const float leading = LeadingShare(childAlignment, axis);

  if (axis != line_) {
    for (SceneObject* child : ArrangedChildren()) {
      const Extent wanted = MeasureChild(*child, axis);
      const float most = wanted.flexible > 0 ? room.size : std::min(room.size, wanted.preferred);
      const float size = std::max(wanted.min, most);
      Place(*child, axis, {room.start + (room.size - size) * leading, size});
    }
    return;
  }

  const Extent total = MeasureContent(axis);
  const float spare = std::max(room.size - total.preferred, 0.0f);
  const float granted = InverseLerp(total.min, total.preferred, room.size);
  float start = room.start + (total.flexible > 0 ? 0 : spare * leading);
  for (SceneObject* child : ArrangedChildren()) {
    const Extent wanted = MeasureChild(*child, axis);
    float size = Lerp(wanted.min, wanted.preferred, granted);
    if (total.flexible > 0) size += spare * wanted.flexible / total.flexible;
    Place(*child, axis, {start, size});
    start += size + spacing;
  }
}

Extent LinearLayoutGroup::MeasureContent(Axis axis) {
  Extent total{0, 0, 0};
  float gap = 0;
  for (const SceneObject* child : ArrangedChildren()) {
    const Extent wanted = MeasureChild(*child, axis);
    if (axis == line_) {
      total = {total.min + gap + wanted.min, total.preferred + gap + wanted.preferred,
               total.flexible + wanted.flexible};
      gap = spacing;
    } else {
      total = {std::max(total.min, wanted.min), std::max(total.preferred, wanted.preferred), 0};
    }
  }
  return total;
}

Extent LinearLayoutGroup::MeasureChild(const SceneObject& child, Axis axis) const {
  Extent wanted = Layout::Measure(child, axis);
  const bool forced = axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
  if (forced) wanted.flexible = std::max(wanted.flexible, 1.0f);
  return wanted;
}

}  // namespace VostDigital
