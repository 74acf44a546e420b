#include "pages/drawing/brush.h"

#include <cmath>

namespace VostDigital::TavioStudio {

Brush::Brush(float radius, float softness, Vector2Int textureSize, Vector2 shownSize) {
  constexpr float kWidest = 4096;
  size_ = static_cast<int>(std::fmin(std::fmax((radius + softness) * 2, 0.0f), kWidest));
  size_ += size_ % 2;

  // The width that the texture would need in order to be shown unstretched, over the one it has.
  float stretch = shownSize.x / shownSize.y * textureSize.y / textureSize.x;
  if (!std::isnormal(stretch) || stretch < 0) stretch = 1;
  const Vector2 scale = stretch < 1 ? Vector2{1, 1 / stretch} : Vector2{stretch, 1};

  const float centre = static_cast<float>(size_) / 2;
  for (int row = 0; row < size_; ++row) {
    for (int column = 0; column < size_; ++column) {
      const float beyond = (Vector2{column - centre, row - centre} * scale).magnitude() - radius;
      weights_.push_back(softness > 0 ? Clamp01(beyond / softness) : beyond > 0);
    }
  }
}

}  // namespace VostDigital::TavioStudio
