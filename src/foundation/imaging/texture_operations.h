#pragma once

#include <memory>

#include "engine/graphics/texture.h"
#include "engine/values/rect.h"

// Each edits the texture in place, applies it and returns it. One that is not readable is returned
// untouched.
namespace VostDigital::TavioStudio::ExtensionUtils {

Vector2Int GetSize(const Texture& texture);
float GetAspect(const Texture& texture, bool invert = false);
// The texture itself when it is not readable.
std::shared_ptr<Texture> Duplicate(const std::shared_ptr<Texture>& texture);
Texture& MakeNoLongerReadable(Texture& texture, bool makeNoLongerReadable = true);

Texture& TintMultiply(Texture& texture, Color color, bool preserveAlpha = true);
Texture& TintAdditive(Texture& texture, Color color, bool preserveAlpha = true);
Texture& Fill(Texture& texture, Color color, bool preserveAlpha = true);
Texture& InvertAlpha(Texture& texture);
// `other` over it. Nothing happens unless both are readable and of one size.
Texture& AlphaBlend(Texture& texture, Texture& other);

Texture& FlipHorizontally(Texture& texture);
Texture& FlipVertically(Texture& texture);
Texture& Transpose(Texture& texture);
// Clockwise.
Texture& Rotate90(Texture& texture);
Texture& Rotate180(Texture& texture);
Texture& Rotate90CC(Texture& texture);

// The forms with a size are centred.
Texture& Crop(Texture& texture, RectInt rect);
Texture& Crop(Texture& texture, RectOffset offset);
Texture& Crop(Texture& texture, Vector2Int size);
Texture& Expand(Texture& texture, RectOffset offset);
Texture& Expand(Texture& texture, Vector2Int size);
// Cuts what exceeds the size and pads what falls short of it.
Texture& Extent(Texture& texture, Vector2Int size);

Texture& ScalePoint(Texture& texture, Vector2Int size);
Texture& ScalePoint(Texture& texture, float factor);
Texture& ScaleBilinear(Texture& texture, Vector2Int size);
Texture& ScaleBilinear(Texture& texture, float factor);

inline Texture& Crop(Texture& texture, int left, int right, int top, int bottom) {
  return Crop(texture, RectOffset{left, right, top, bottom});
}
inline Texture& Crop(Texture& texture, int width, int height) {
  return Crop(texture, Vector2Int{width, height});
}
inline Texture& Expand(Texture& texture, int left, int right, int top, int bottom) {
  return Expand(texture, RectOffset{left, right, top, bottom});
}
inline Texture& Expand(Texture& texture, int width, int height) {
  return Expand(texture, Vector2Int{width, height});
}
inline Texture& Extent(Texture& texture, int width, int height) {
  return Extent(texture, Vector2Int{width, height});
}
inline Texture& ScalePoint(Texture& texture, int width, int height) {
  return ScalePoint(texture, Vector2Int{width, height});
}
inline Texture& ScaleBilinear(Texture& texture, int width, int height) {
  return ScaleBilinear(texture, Vector2Int{width, height});
}

}  // namespace VostDigital::TavioStudio::ExtensionUtils
