#pragma once

#include "engine/scene/component.h"

namespace VostDigital::Libs::UIExtensions {

// Sets how far a finger moves before it drags, as a length on the glass. It works only beside the
// scene's EventSystemSettings.
class DragThresholdCalibrator : public Component {
  REFLECTED(DragThresholdCalibrator, Component)

 public:
  // Centimetres.
  float dragThreshold = 0.25f;

  void SetDragThreshold() { SetDragThreshold(dragThreshold); }
  void SetDragThreshold(float centimetres);

 protected:
  void Start() override { SetDragThreshold(); }
};

}  // namespace VostDigital::Libs::UIExtensions
