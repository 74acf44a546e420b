#pragma once

#include "engine/values/vector.h"

namespace VostDigital {

// (x, y) is the bottom-left corner: y grows upwards everywhere in the engine.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static constexpr Rect Between(Vector2 min, Vector2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }

  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return PointAt({0.5f, 0.5f}); }

  constexpr bool Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  constexpr Vector2 PointAt(Vector2 fraction) const { return min() + size() * fraction; }
  // The inverse of PointAt, limited to 0..1.
  constexpr Vector2 FractionAt(Vector2 point) const {
    return {InverseLerp(x, x + width, point.x), InverseLerp(y, y + height, point.y)};
  }
  bool operator==(const Rect&) const = default;
};

struct RectInt {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const RectInt&) const = default;
};

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;

  constexpr int Along(Axis axis) const {
    return axis == Axis::Horizontal ? left + right : top + bottom;
  }
  bool operator==(const RectOffset&) const = default;
};

struct Bounds {
  Vector3 center, size;
  bool operator==(const Bounds&) const = default;
};

struct BoundsInt {
  Vector3Int position, size;
  bool operator==(const BoundsInt&) const = default;
};

}  // namespace VostDigital
