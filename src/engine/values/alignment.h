#pragma once

#include "engine/values/vector.h"

namespace VostDigital {

enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The share of the spare room that goes to the left of the content, or above it.
constexpr float LeadingShare(Alignment alignment, Axis axis) {
  const int index = static_cast<int>(alignment);
  const int step = axis == Axis::Horizontal ? index % 3 : index / 3;
  return static_cast<float>(step) / 2;
}

}  // namespace VostDigital
