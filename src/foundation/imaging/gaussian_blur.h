#pragma once

#include <array>

#include "engine/graphics/texture.h"

// A Gaussian approximated by three box blurs, at a cost that does not depend on the radius.
namespace VostDigital::TavioStudio::GaussianBlur {

// `radial` is the standard deviation in pixels. The result is opaque. It works on several threads
// and returns when all are done. Throws for a texture that is not readable.
void Blur(Texture& tex2D, int radial = 1, bool apply = true);

// The widths of the three boxes.
std::array<int, 3> boxesForGauss(int sigma);

}  // namespace VostDigital::TavioStudio::GaussianBlur
