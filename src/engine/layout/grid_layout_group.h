#pragma once

#include "engine/layout/layout_group.h"

namespace VostDigital {

// Children in rows of equal cells, from the top left.
class GridLayoutGroup : public LayoutGroup {
  REFLECTED(GridLayoutGroup, LayoutGroup)

 public:
  // A height of 0 makes each row as high as its highest child.
  Vector2 cellSize{100, 100};
  Vector2 spacing;
  // 0 is as many as fit.
  int columns = 0;
  // The cells widen to fill the row.
  bool stretchCells = false;

  void Arrange(Axis axis) override;

 private:
  Extent MeasureContent(Axis axis) override;
  std::size_t ColumnCount() const;
  std::vector<float> RowHeights(const std::vector<SceneObject*>& children) const;
};

}  // namespace VostDigital
