#include "foundation/imaging/texture_operations.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/imaging/color_operations.h"

namespace VostDigital::TavioStudio::ExtensionUtils {
namespace {

// The pixels as they were before an edit. Outside them everything is transparent.
class OldPixels {
 public:
  explicit OldPixels(Texture& texture) : size_(GetSize(texture)) {
    for (int y = 0; y < size_.y; ++y) {
      const auto row = texture.Row(y);
      pixels_.insert(pixels_.end(), row.begin(), row.end());
    }
  }

  Color32 At(int x, int y) const {
    const bool inside = x >= 0 && y >= 0 && x < size_.x && y < size_.y;
    return inside ? pixels_[static_cast<std::size_t>(y) * size_.x + x] : Color32{0, 0, 0, 0};
  }
  Color32 Nearest(int x, int y) const {
    return At(std::min(x, size_.x - 1), std::min(y, size_.y - 1));
  }

 private:
  Vector2Int size_;
  std::vector<Color32> pixels_;
};

// Gives the texture a new size and every pixel the value of `pixel(old, x, y)`.
template <class Pixel>
Texture& Rebuild(Texture& texture, Vector2Int size, Pixel pixel) {
  if (!texture.isReadable()) return texture;
  const OldPixels old(texture);
  if (size != GetSize(texture)) texture.Resize(std::max(size.x, 0), std::max(size.y, 0));
  for (int y = 0; y < texture.height(); ++y) {
    for (int x = 0; Color32 & target : texture.Row(y)) target = pixel(old, x++, y);
  }
  texture.Apply();
  return texture;
}

template <class Change>
Texture& Recolor(Texture& texture, Change change) {
  if (!texture.isReadable()) return texture;
  for (int y = 0; y < texture.height(); ++y) {
    for (Color32& pixel : texture.Row(y)) pixel = ToColor32(change(ToColor(pixel)));
  }
  texture.Apply();
  return texture;
}

// What a centred cut to `size` takes from each side; negative where the texture falls short.
RectOffset Surplus(const Texture& texture, Vector2Int size) {
  const int x = texture.width() - std::max(size.x, 0), y = texture.height() - std::max(size.y, 0);
  return {x >> 1, x - (x >> 1), y >> 1, y - (y >> 1)};
}

Vector2Int ScaledSize(const Texture& texture, float factor) {
  return {static_cast<int>(std::floor(texture.width() * factor)),
          static_cast<int>(std::floor(texture.height() * factor))};
}

}  // namespace

Vector2Int GetSize(const Texture& texture) { return {texture.width(), texture.height()}; }

float GetAspect(const Texture& texture, bool invert) {
  const auto width = static_cast<float>(texture.width()),
             height = static_cast<float>(texture.height());
  return invert ? height / width : width / height;
}

std::shared_ptr<Texture> Duplicate(const std::shared_ptr<Texture>& texture) {
  if (!texture->isReadable()) return texture;
  auto copy = std::make_shared<Texture>(texture->width(), texture->height());
  copy->hasMipChain = texture->hasMipChain;
  for (int y = 0; y < copy->height(); ++y) std::ranges::copy(texture->Row(y), copy->Row(y).begin());
  copy->Apply();
  return copy;
}

Texture& MakeNoLongerReadable(Texture& texture, bool makeNoLongerReadable) {
  if (texture.isReadable() && makeNoLongerReadable) texture.Apply(true);
  return texture;
}

Texture& TintMultiply(Texture& texture, Color color, bool preserveAlpha) {
  if (preserveAlpha) color.a = 1;
  return Recolor(texture, [color](Color pixel) { return pixel * color; });
}

Texture& TintAdditive(Texture& texture, Color color, bool preserveAlpha) {
  if (preserveAlpha) color.a = 0;
  return Recolor(texture, [color](Color pixel) { return pixel + color; });
}

Texture& Fill(Texture& texture, Color color, bool preserveAlpha) {
  return Recolor(texture,
                 [=](Color pixel) { return preserveAlpha ? color.WithAlpha(pixel.a) : color; });
}

Texture& InvertAlpha(Texture& texture) {
  return Recolor(texture, [](Color pixel) { return pixel.WithAlpha(1 - pixel.a); });
}

Texture& AlphaBlend(Texture& texture, Texture& other) {
  if (!other.isReadable() || GetSize(other) != GetSize(texture)) return texture;
  const OldPixels over(other);
  return Rebuild(texture, GetSize(texture), [&](const OldPixels& old, int x, int y) {
    return AlphaBlend(old.At(x, y), over.At(x, y));
  });
}

Texture& FlipHorizontally(Texture& texture) {
  if (!texture.isReadable()) return texture;
  for (int y = 0; y < texture.height(); ++y) std::ranges::reverse(texture.Row(y));
  texture.Apply();
  return texture;
}

Texture& FlipVertically(Texture& texture) {
  if (!texture.isReadable()) return texture;
  for (int low = 0, high = texture.height() - 1; low < high; ++low, --high) {
    std::ranges::swap_ranges(texture.Row(low), texture.Row(high));
  }
  texture.Apply();
  return texture;
}

Texture& Transpose(Texture& texture) {
  const Vector2Int size = GetSize(texture);
  return Rebuild(texture, {size.y, size.x}, [size](const OldPixels& old, int x, int y) {
    return old.At(size.x - 1 - y, size.y - 1 - x);
  });
}

Texture& Rotate90(Texture& texture) { return FlipHorizontally(Transpose(texture)); }

Texture& Rotate180(Texture& texture) { return FlipVertically(FlipHorizontally(texture)); }

Texture& Rotate90CC(Texture& texture) { return FlipVertically(Transpose(texture)); }

Texture& Crop(Texture& texture, RectInt rect) {
  const int left = std::clamp(rect.x, 0, texture.width());
  const int bottom = std::clamp(rect.y, 0, texture.height());
  const Vector2Int size{std::min(rect.width, texture.width() - left),
                        std::min(rect.height, texture.height() - bottom)};
  return Rebuild(texture, size,
                 [=](const OldPixels& old, int x, int y) { return old.At(left + x, bottom + y); });
}

Texture& Crop(Texture& texture, RectOffset offset) {
  return Crop(texture,
              RectInt{offset.left, offset.bottom, texture.width() - offset.Along(Axis::Horizontal),
                      texture.height() - offset.Along(Axis::Vertical)});
}

Texture& Crop(Texture& texture, Vector2Int size) { return Crop(texture, Surplus(texture, size)); }

Texture& Expand(Texture& texture, RectOffset offset) {
  for (int* side : {&offset.left, &offset.right, &offset.top, &offset.bottom}) {
    *side = std::max(*side, 0);
  }
  const Vector2Int size{texture.width() + offset.Along(Axis::Horizontal),
                        texture.height() + offset.Along(Axis::Vertical)};
  return Rebuild(texture, size, [offset](const OldPixels& old, int x, int y) {
    return old.At(x - offset.left, y - offset.bottom);
  });
}

Texture& Expand(Texture& texture, Vector2Int size) {
  const RectOffset surplus = Surplus(texture, size);
  return Expand(texture, -surplus.left, -surplus.right, -surplus.top, -surplus.bottom);
}

Texture& Extent(Texture& texture, Vector2Int size) { return Expand(Crop(texture, size), size); }

Texture& ScalePoint(Texture& texture, Vector2Int size) {
  const Vector2 ratio{static_cast<float>(texture.width()) / std::max(size.x, 1),
                      static_cast<float>(texture.height()) / std::max(size.y, 1)};
  return Rebuild(texture, size, [ratio](const OldPixels& old, int x, int y) {
    return old.Nearest(RoundToInt(ratio.x * x), RoundToInt(ratio.y * y));
  });
}

Texture& ScalePoint(Texture& texture, float factor) {
  return ScalePoint(texture, ScaledSize(texture, factor));
}

Texture& ScaleBilinear(Texture& texture, Vector2Int size) {
  const auto stepOf = [](int from, int to) {
    return from > 1 && to > 0 ? 1 / (static_cast<float>(to) / static_cast<float>(from - 1)) : 0;
  };
  const Vector2 step{stepOf(texture.width(), size.x), stepOf(texture.height(), size.y)};
  return Rebuild(texture, size, [step](const OldPixels& old, int x, int y) {
    const Vector2 point{step.x * x, step.y * y};
    const int left = static_cast<int>(point.x), bottom = static_cast<int>(point.y);
    const auto alongRow = [&](int row) {
      return Lerp(ToColor(old.Nearest(left, row)), ToColor(old.Nearest(left + 1, row)),
                  point.x - left);
    };
    return ToColor32(Lerp(alongRow(bottom), alongRow(bottom + 1), point.y - bottom));
  });
}

Texture& ScaleBilinear(Texture& texture, float factor) {
  return ScaleBilinear(texture, ScaledSize(texture, factor));
}

}  // namespace VostDigital::TavioStudio::ExtensionUtils
