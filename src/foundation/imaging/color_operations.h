#pragma once

#include "engine/values/color.h"
#include "engine/values/vector.h"

// Colour maths. An HSV vector is (hue as a fraction of a turn, saturation, value, alpha), an RYB
// vector (red, yellow, blue, alpha). The byte forms go through the float forms.
namespace VostDigital::TavioStudio::ExtensionUtils {

bool Approximately(Color color, Color other, bool ignoreAlpha = false);
// Exact.
bool Approximately(Color32 color, Color32 other, bool ignoreAlpha = false);

// `other` over `color`. Two wholly transparent colours give transparent black.
Color AlphaBlend(Color color, Color other);
Color Brighter(Color color, float percent = 0.25f);
Color Darker(Color color, float percent = 0.25f);

Vector4 ToRYBColorSpace(Color rgbColor);
// In both From operations the first argument only chooses the kind of the result.
Color FromRYBColorSpace(Color rgbColor, Vector4 rybColor);
Color ToRYBRepresentedInRGBColorSpace(Color rgbColor);
Color FromRYBRepresentedInRGBColorSpace(Color rgbColor, Color rybColor);

Vector4 ToHSV(Color color);
Color FromHSV(Vector4 hsvColorVector);
Color ComplimentaryRGB(Color color, float percent = 0.5f);
Color ComplimentaryRYB(Color rgbColor, float percent = 0.5f);

inline Color32 AlphaBlend(Color32 color, Color32 other) {
  return ToColor32(AlphaBlend(ToColor(color), ToColor(other)));
}
inline Color32 Brighter(Color32 color, float percent = 0.25f) {
  return ToColor32(Brighter(ToColor(color), percent));
}
inline Color32 Darker(Color32 color, float percent = 0.25f) {
  return ToColor32(Darker(ToColor(color), percent));
}
inline Vector4 ToRYBColorSpace(Color32 rgbColor) { return ToRYBColorSpace(ToColor(rgbColor)); }
inline Color32 FromRYBColorSpace(Color32 rgbColor, Vector4 rybColor) {
  return ToColor32(FromRYBColorSpace(ToColor(rgbColor), rybColor));
}
inline Color32 ToRYBRepresentedInRGBColorSpace(Color32 rgbColor) {
  return ToColor32(ToRYBRepresentedInRGBColorSpace(ToColor(rgbColor)));
}
inline Color32 FromRYBRepresentedInRGBColorSpace(Color32 rgbColor, Color rybColor) {
  return ToColor32(FromRYBRepresentedInRGBColorSpace(ToColor(rgbColor), rybColor));
}
inline Vector4 ToHSV(Color32 color) { return ToHSV(ToColor(color)); }
inline Color32 ComplimentaryRGB(Color32 color, float percent = 0.5f) {
  return ToColor32(ComplimentaryRGB(ToColor(color), percent));
}
inline Color32 ComplimentaryRYB(Color32 rgbColor, float percent = 0.5f) {
  return ToColor32(ComplimentaryRYB(ToColor(rgbColor), percent));
}

}  // namespace VostDigital::TavioStudio::ExtensionUtils
