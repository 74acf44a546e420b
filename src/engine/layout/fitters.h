#pragma once

#include "engine/layout/layout.h"

namespace VostDigital {

// Sizes its object to what that wants. Not for a child of a layout group, which does this itself.
class ContentSizeFitter : public LayoutController {
  REFLECTED(ContentSizeFitter, LayoutController)

 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained, verticalFit = FitMode::Unconstrained;
  // Along an axis on which it stretches, it is never smaller than the span of its anchors. A page
  // can so centre short content and still scroll long content.
  bool atLeastAnchors = false;

  void Arrange(Axis axis) override;
};

// Keeps its object in one shape.
class AspectRatioFitter : public LayoutController, public LayoutSource {
  REFLECTED(AspectRatioFitter, LayoutController)

 public:
  // The first also serves in a layout group; the other two centre the object in its parent.
  enum class AspectMode { WidthControlsHeight, FitInParent, EnvelopeParent };

  AspectMode aspectMode = AspectMode::WidthControlsHeight;
  // Width over height. 0 takes it from the picture that the object shows.
  float aspectRatio = 0;

  Extent Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 private:
  // 0 while there is no picture to take it from.
  float Ratio() const;
};

}  // namespace VostDigital
