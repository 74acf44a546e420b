#pragma once

#include <cmath>

#include "engine/values/math.h"

namespace VostDigital {

enum class Axis { Horizontal, Vertical };

struct Vector2 {
  float x = 0, y = 0;

  float magnitude() const { return std::hypot(x, y); }
  constexpr float& operator[](Axis axis) { return axis == Axis::Horizontal ? x : y; }
  constexpr float operator[](Axis axis) const { return axis == Axis::Horizontal ? x : y; }

  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vector2 operator*(Vector2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
  constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
  bool operator==(const Vector2&) const = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  bool operator==(const Vector3&) const = default;
};

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  bool operator==(const Vector4&) const = default;
};

struct Vector2Int {
  int x = 0, y = 0;
  bool operator==(const Vector2Int&) const = default;
};

struct Vector3Int {
  int x = 0, y = 0, z = 0;
  bool operator==(const Vector3Int&) const = default;
};

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  bool operator==(const Quaternion&) const = default;
};

constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}

constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}

constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t), Lerp(a.w, b.w, t)};
}

// The normalised linear mix, along the shorter way round.
inline Quaternion Lerp(Quaternion a, Quaternion b, float t) {
  const float side = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0 ? -1.0f : 1.0f;
  const Vector4 mix =
      Lerp(Vector4{a.x, a.y, a.z, a.w}, Vector4{b.x * side, b.y * side, b.z * side, b.w * side}, t);
  const float length = std::sqrt(mix.x * mix.x + mix.y * mix.y + mix.z * mix.z + mix.w * mix.w);
  if (length == 0) return {};
  return {mix.x / length, mix.y / length, mix.z / length, mix.w / length};
}

}  // namespace VostDigital
