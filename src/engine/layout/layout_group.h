#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/layout/layout.h"
#include "engine/values/alignment.h"

namespace VostDigital {

// Places its object's active children. After changing a field at run time, call Layout::MarkDirty.
class LayoutGroup : public LayoutController, public LayoutSource {
  REFLECTED(LayoutGroup, LayoutController)

 public:
  Alignment childAlignment = Alignment::UpperLeft;
  // Above 0: on a wide screen the children take no more than this, and stay in the middle.
  float maxContentWidth = 0;

  RectOffset padding() const { return padding_; }
  void setPadding(RectOffset padding);

  std::vector<SceneObject*> ArrangedChildren() const;
  // A group is never flexible by itself, whatever its children are.
  Extent Measure(Axis axis) final;

 protected:
  // A stretch along an axis, counted from the left or from the top.
  struct Span {
    float start = 0, size = 0;
  };

  // Without the padding.
  virtual Extent MeasureContent(Axis axis) = 0;
  Span ContentSpan(Axis axis) const;
  static void Place(SceneObject& child, Axis axis, Span span);

  void OnChildrenChanged() override { MarkDirty(); }

 private:
  struct Measured {
    std::uint64_t generation = 0;
    Extent extent;
  };

  RectOffset padding_;
  std::array<Measured, 2> measured_;
};

}  // namespace VostDigital
