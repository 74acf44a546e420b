#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace VostDigital {

constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; }

// The factor is limited to 0..1.
constexpr float Lerp(float from, float to, float factor) {
  return from + (to - from) * Clamp01(factor);
}

// Where `value` lies between the two, limited to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

// Equal to within a millionth of the larger magnitude.
inline bool Approximately(float a, float b) {
  constexpr float kFloor = std::numeric_limits<float>::min() * 8;
  return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kFloor);
}

// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

}  // namespace VostDigital
