/*
 * Lays children out row by row in columns of equal width, with rows of a fixed height or as tall
 * as their tallest child. Measuring and arranging share ColumnCount and RowHeights, so they agree
 * on the rows. Widths must be placed before heights are worked out, since a child's height may
 * depend on its width.
 */
#include "engine/layout/grid_layout_group.h"

#include <numeric>

#include "engine/reflection/reflect.h"

namespace VostDigital {
namespace {

// `cells` is the sum of all cells, not the size of one: 3 cells totalling 300 with a spacing of 10
// span 320. Without the test for 0, `count - 1` would wrap round.
float SpanOfCells(std::size_t count, float cells, float spacing) {
  return count == 0 ? 0 : cells + spacing * static_cast<float>(count - 1);
}

}  // namespace

REFLECT(GridLayoutGroup) {
  REFLECT_FIELD(cellSize);
  REFLECT_FIELD(spacing);
  REFLECT_FIELD(columns);
  REFLECT_FIELD(stretchCells);
}

void GridLayoutGroup::Arrange(Axis axis) {
  const std::vector<SceneObject*> children = ArrangedChildren();
  const std::size_t count = ColumnCount();
  const Span room = ContentSpan(axis);
  const float leading = LeadingShare(childAlignment, axis);

  if (axis == Axis::Horizontal) {
    // With no cells to add, the span is just the gaps: a room of 320 with 3 columns and a spacing
    // of 10 gives (320 - 20) / 3 = 100.
    const float width =
        stretchCells ? (room.size - SpanOfCells(count, 0, spacing.x)) / count : cellSize.x;
    // Fewer children than columns are aligned as the short row they form, without counting the
    // empty columns.
    const std::size_t used = std::min(count, children.size());
    const float start =
        room.start + (room.size - SpanOfCells(used, width * used, spacing.x)) * leading;
    for (std::size_t i = 0; i < children.size(); ++i) {
      Place(*children[i], axis, {start + (width + spacing.x) * (i % count), width});
    }
    return;
  }

  const std::vector<float> heights = RowHeights(children);
  // Content taller than the room starts at the room's start instead of before it.
  float start = room.start + std::max(room.size - MeasureContent(axis).preferred, 0.0f) * leading;
  for (std::size_t i = 0; i < children.size(); ++i) {
    Place(*children[i], axis, {start, heights[i / count]});
    if ((i + 1) % count == 0) start += heights[i / count] + spacing.y;
  }
}

Extent GridLayoutGroup::MeasureContent(Axis axis) {
  const std::vector<SceneObject*> children = ArrangedChildren();
  if (axis == Axis::Horizontal) {
    // ColumnCount would need the very width being asked for, so without fixed columns all children
    // count as one row.
    const std::size_t count = columns > 0 ? columns : children.size();
    return {stretchCells ? 0 : cellSize.x, SpanOfCells(count, cellSize.x * count, spacing.x)};
  }
  const std::vector<float> heights = RowHeights(children);
  const float height =
      SpanOfCells(heights.size(), std::reduce(heights.begin(), heights.end()), spacing.y);
  return {height, height};
}

std::size_t GridLayoutGroup::ColumnCount() const {
  if (columns > 0) return columns;
  // n cells fit when n * (cell + spacing) <= room + spacing: 330 / 110 gives 3 for a room of 320.
  // The lower bounds of 1 keep this and the callers from dividing by zero.
  const float pitch = std::max(cellSize.x + spacing.x, 1.0f);
  return static_cast<std::size_t>(
      std::max((ContentSpan(Axis::Horizontal).size + spacing.x) / pitch, 1.0f));
}

std::vector<float> GridLayoutGroup::RowHeights(const std::vector<SceneObject*>& children) const {
  const std::size_t count = ColumnCount();
  // Rounds up, so 7 children in 3 columns make 3 rows. Children are measured only when cellSize.y
  // is 0 or less.
  std::vector<float> heights((children.size() + count - 1) / count, cellSize.y);
  for (std::size_t i = 0; cellSize.y <= 0 && i < children.size(); ++i) {
    float& height = heights[i / count];
    height = std::max(height, Layout::Measure(*children[i], Axis::Vertical).preferred);
  }
  return heights;
}

}  // namespace VostDigital
