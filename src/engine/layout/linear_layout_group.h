#pragma once

#include "engine/layout/layout_group.h"

namespace VostDigital {

// Children one after the other. Along the line each gets its least size, then as much of its
// preferred size as there is room for, then its flexible share of the rest.
class LinearLayoutGroup : public LayoutGroup {
  REFLECTED(LinearLayoutGroup, LayoutGroup)

 public:
  float spacing = 0;
  // Along the line every child counts as flexible; across it every child gets all the room.
  bool childForceExpandWidth = false, childForceExpandHeight = false;

  void Arrange(Axis axis) override;

 protected:
  explicit LinearLayoutGroup(Axis line) : line_(line) {}

 private:
  Extent MeasureContent(Axis axis) override;
  Extent MeasureChild(const SceneObject& child, Axis axis) const;

  Axis line_;
};

// A row, its children centred in its height.
class HorizontalLayoutGroup : public LinearLayoutGroup {
  REFLECTED(HorizontalLayoutGroup, LinearLayoutGroup)

 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {
    childAlignment = Alignment::MiddleLeft;
  }
};

// A column, its children as wide as it is.
class VerticalLayoutGroup : public LinearLayoutGroup {
  REFLECTED(VerticalLayoutGroup, LinearLayoutGroup)

 public:
  VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) { childForceExpandWidth = true; }
};

}  // namespace VostDigital
