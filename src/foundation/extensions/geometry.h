#pragma once

#include "engine/values/rect.h"
#include "engine/values/vector.h"

namespace VostDigital::TavioStudio::ExtensionUtils {

constexpr RectOffset Zero(RectOffset) { return {0, 0, 0, 0}; }
constexpr RectOffset One(RectOffset) { return {1, 1, 1, 1}; }

constexpr RectOffset Multiply(RectOffset offset, int factor) {
  return {offset.left * factor, offset.right * factor, offset.top * factor, offset.bottom * factor};
}

constexpr RectOffset Add(RectOffset offset, int amount) {
  return {offset.left + amount, offset.right + amount, offset.top + amount, offset.bottom + amount};
}

// Swaps x and y.
constexpr Vector2 Inverse(Vector2 vector) { return {vector.y, vector.x}; }
constexpr Vector2Int Inverse(Vector2Int vector) { return {vector.y, vector.x}; }
constexpr Vector3 Inverse(Vector3 vector) { return {vector.y, vector.x, vector.z}; }
constexpr Vector3Int Inverse(Vector3Int vector) { return {vector.y, vector.x, vector.z}; }

}  // namespace VostDigital::TavioStudio::ExtensionUtils
