#include "foundation/imaging/color_operations.h"

#include <algorithm>
#include <cmath>

namespace VostDigital::TavioStudio::ExtensionUtils {
namespace {

bool IsNearZero(float value) { return VostDigital::Approximately(value, 0); }

// Brings the strongest of three pigments to `peak` and adds the white back.
Vector4 Restored(float a, float b, float c, float peak, float white, float alpha) {
  const float strongest = std::max({a, b, c});
  const float scale = IsNearZero(strongest) ? 1 : peak / strongest;
  return {a * scale + white, b * scale + white, c * scale + white, alpha};
}

Color AsColor(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

}  // namespace

bool Approximately(Color color, Color other, bool ignoreAlpha) {
  const auto near = VostDigital::Approximately;
  return near(color.r, other.r) && near(color.g, other.g) && near(color.b, other.b) &&
         (ignoreAlpha || near(color.a, other.a));
}

bool Approximately(Color32 color, Color32 other, bool ignoreAlpha) {
  if (ignoreAlpha) other.a = color.a;
  return color == other;
}

Color AlphaBlend(Color color, Color other) {
  const float showing = color.a * (1 - other.a);
  const float alpha = other.a + showing;
  if (alpha == 0) return Color::Clear();
  return ((other * other.a + color * showing) * (1 / alpha)).WithAlpha(alpha);
}

Color Brighter(Color color, float percent) { return Lerp(color, {1, 1, 1, color.a}, percent); }

Color Darker(Color color, float percent) { return Lerp(color, {0, 0, 0, color.a}, percent); }

Vector4 ToRYBColorSpace(Color rgbColor) {
  const float white = std::min({rgbColor.r, rgbColor.g, rgbColor.b});
  float red = rgbColor.r - white, green = rgbColor.g - white, blue = rgbColor.b - white;
  const float peak = std::max({red, green, blue});
  const float yellow = std::min(red, green);
  red -= yellow;
  green -= yellow;
  if (!IsNearZero(blue) && !IsNearZero(green)) {
    blue /= 2;
    green /= 2;
  }
  return Restored(red, yellow + green, blue + green, peak, white, rgbColor.a);
}

Color FromRYBColorSpace(Color, Vector4 rybColor) {
  const float white = std::min({rybColor.x, rybColor.y, rybColor.z});
  const float red = rybColor.x - white;
  float yellow = rybColor.y - white, blue = rybColor.z - white;
  const float peak = std::max({red, yellow, blue});
  float green = std::min(yellow, blue);
  yellow -= green;
  blue -= green;
  if (!IsNearZero(blue) && !IsNearZero(green)) {
    blue *= 2;
    green *= 2;
  }
  return AsColor(Restored(red + yellow, green + yellow, blue, peak, white, rybColor.w));
}

Color ToRYBRepresentedInRGBColorSpace(Color rgbColor) {
  return FromRYBColorSpace(rgbColor, {rgbColor.r, rgbColor.g, rgbColor.b, rgbColor.a});
}

Color FromRYBRepresentedInRGBColorSpace(Color, Color rybColor) {
  return AsColor(ToRYBColorSpace(rybColor));
}

Vector4 ToHSV(Color color) {
  const float value = std::max({color.r, color.g, color.b});
  const float chroma = value - std::min({color.r, color.g, color.b});
  if (chroma == 0 || value == 0) return {0, 0, value, color.a};

  const float sixths = value == color.r   ? (color.g - color.b) / chroma
                       : value == color.g ? (color.b - color.r) / chroma + 2
                                          : (color.r - color.g) / chroma + 4;
  return {sixths / 6 + (sixths < 0 ? 1.0f : 0.0f), chroma / value, value, color.a};
}

Color FromHSV(Vector4 hsvColorVector) {
  const Vector4 hsv = hsvColorVector;
  const auto channel = [&](float offset) {
    const float k = std::fmod(offset + (hsv.x - std::floor(hsv.x)) * 6, 6.0f);
    return Clamp01(hsv.z * (1 - hsv.y * Clamp01(std::min(k, 4 - k))));
  };
  return {channel(5), channel(3), channel(1), hsv.w};
}

Color ComplimentaryRGB(Color color, float percent) {
  Vector4 hsv = ToHSV(color);
  hsv.x = std::fmod(hsv.x + percent, 1.0f);
  return FromHSV(hsv);
}

Color ComplimentaryRYB(Color rgbColor, float percent) {
  return ToRYBRepresentedInRGBColorSpace(ComplimentaryRGB(rgbColor, percent));
}

}  // namespace VostDigital::TavioStudio::ExtensionUtils
