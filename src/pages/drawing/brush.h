#pragma once

#include <algorithm>
#include <vector>

#include "engine/graphics/texture.h"

namespace VostDigital::TavioStudio {

// A soft round brush that stays round on a picture that is shown stretched.
class Brush {
 public:
  Brush() = default;
  // Lengths are in texels, along the axis on which a texel is smaller on screen.
  Brush(float radius, float softness, Vector2Int textureSize, Vector2 shownSize);

  // Always even.
  int size() const { return size_; }

  // Calls `paint(x, y, texel, weight)` for each texel of its block around `point`, a fraction of
  // the texture, and returns the part of the block inside the texture. A weight of 0 is the full
  // effect, and 1 none.
  template <class Paint>
  RectInt Stamp(Texture& texture, Vector2 point, Paint paint) const {
    const int left = static_cast<int>(point.x * texture.width()) - size_ / 2;
    const int bottom = static_cast<int>(point.y * texture.height()) - size_ / 2;
    const int right = std::min(left + size_, texture.width());
    const int top = std::min(bottom + size_, texture.height());
    for (int y = std::max(bottom, 0); y < top; ++y) {
      const std::span<Color32> row = texture.Row(y);
      for (int x = std::max(left, 0); x < right; ++x) {
        paint(x, y, row[x], weights_[(y - bottom) * size_ + x - left]);
      }
    }
    const int x = std::max(left, 0), y = std::max(bottom, 0);
    return {x, y, std::max(right - x, 0), std::max(top - y, 0)};
  }

 private:
  int size_ = 0;
  std::vector<float> weights_;
};

}  // namespace VostDigital::TavioStudio
