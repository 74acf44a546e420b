#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/values/math.h"

namespace VostDigital {

// Channels are nominally 0..1 and not premultiplied.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  bool operator==(const Color&) const = default;
};

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Color32&) const = default;
};

constexpr Color ToColor(Color32 c) {
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// Clamps each channel and rounds it to the nearest byte.
inline Color32 ToColor32(Color c) {
  const auto byte = [](float v) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(v) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

constexpr Color Lerp(Color x, Color y, float t) {
  return {Lerp(x.r, y.r, t), Lerp(x.g, y.g, t), Lerp(x.b, y.b, t), Lerp(x.a, y.a, t)};
}

// Fractions are dropped, not rounded.
constexpr Color32 Lerp(Color32 x, Color32 y, float t) {
  const auto mix = [t](float p, float q) { return static_cast<std::uint8_t>(Lerp(p, q, t)); };
  return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
}

// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a CSS colour name.
std::optional<Color> ParseHtmlColor(std::string_view text);

// "RRGGBBAA" in upper case.
std::string ToHtmlStringRGBA(Color color);

}  // namespace VostDigital
