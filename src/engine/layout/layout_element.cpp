#include "engine/layout/layout_element.h"

#include "engine/reflection/reflect.h"

namespace VostDigital {

REFLECT(LayoutElement) {
  REFLECT_FIELD(ignoreLayout);
  REFLECT_FIELD(minWidth);
  REFLECT_FIELD(preferredWidth);
  REFLECT_FIELD(flexibleWidth);
  REFLECT_FIELD(minHeight);
  REFLECT_FIELD(preferredHeight);
  REFLECT_FIELD(flexibleHeight);
  REFLECT_FIELD(width);
  REFLECT_FIELD(height);
}

bool LayoutElement::IsIgnored(const SceneObject& object) {
  const auto* element = object.GetComponent<LayoutElement>();
  return object.isScreenRoot() || (element && element->enabled() && element->ignoreLayout);
}

Extent LayoutElement::Measure(Axis axis) {
  const bool horizontal = axis == Axis::Horizontal;
  if (const float exact = horizontal ? width : height; exact >= 0) return {exact, exact, 0};
  return horizontal ? Extent{minWidth, preferredWidth, flexibleWidth}
                    : Extent{minHeight, preferredHeight, flexibleHeight};
}

}  // namespace VostDigital
