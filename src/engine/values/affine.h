#pragma once

#include <cmath>
#include <numbers>
#include <optional>

#include "engine/values/vector.h"

namespace VostDigital {

// A map of the plane, given by where it takes the two axes and the origin.
struct Affine {
  Vector2 xAxis{1, 0}, yAxis{0, 1}, origin;

  // Scales, then turns counter-clockwise, then moves.
  static Affine From(Vector2 position, float degrees, Vector2 scale) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians), sin = std::sin(radians);
    return {Vector2{cos, sin} * scale.x, Vector2{-sin, cos} * scale.y, position};
  }

  Vector2 MapDirection(Vector2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vector2 Map(Vector2 point) const { return MapDirection(point) + origin; }

  // None when the map flattens the plane.
  std::optional<Vector2> Unmap(Vector2 point) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return std::nullopt;
    const Vector2 v = point - origin;
    return Vector2{v.x * yAxis.y - v.y * yAxis.x, v.y * xAxis.x - v.x * xAxis.y} / determinant;
  }

  // `inner` first, then this.
  Affine operator*(const Affine& inner) const {
    return {MapDirection(inner.xAxis), MapDirection(inner.yAxis), Map(inner.origin)};
  }
};

}  // namespace VostDigital
