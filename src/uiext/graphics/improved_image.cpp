/*
 * Gives two kinds of image their own drawing and touch rules. ImprovedImage builds a rounded shape
 * from its fields and size and keeps it until those settings differ. ImprovedRawImage falls back
 * to a placeholder texture. Both ask CollidersAllow about a touch.
 */
#include "uiext/graphics/improved_image.h"

#include <algorithm>
#include <cmath>

#include "engine/reflection/reflect.h"
#include "uiext/internal/object_helpers.h"

namespace VostDigital::Libs::UIExtensions {

REFLECT(ImprovedImage) {
  REFLECT_FIELD(raycastAlphaThreshold);
  REFLECT_FIELD(shape);
  REFLECT_FIELD(cornerCalc);
  REFLECT_FIELD(cornerPercentage);
  REFLECT_FIELD(cornerAbsolute);
  REFLECT_FIELD(border);
  REFLECT_FIELD(borderAlign);
  REFLECT_FIELD(antiAliasing);
  REFLECT_FIELD(aaAlign);
  REFLECT_FIELD(customResolution);
  REFLECT_FIELD(invert);
  REFLECT_FIELD(debug);
  REFLECT_OPERATION(SetColor);
}

bool ImprovedImage::IsRaycastLocationValid(Vector2 screenPoint) {
  // Copied at each test, so a threshold changed at run time counts from the next touch.
  alphaHitTestMinimumThreshold = raycastAlphaThreshold;
  return CollidersAllow(sceneObject(), screenPoint) && Image::IsRaycastLocationValid(screenPoint);
}

void ImprovedImage::PopulateMesh(MeshBuilder& mesh) {
  const Rect rect = sceneObject().rect();
  if (shape == Shape::Default || !(rect.width > 0 && rect.height > 0))
    return Image::PopulateMesh(mesh);

  const RoundedShape::Settings settings = CurrentSettings();
  // The settings include the size, so resizing also builds a new shape, while a change of colour
  // alone does not.
  if (!meshCache_ || meshCache_->settings() != settings) meshCache_.emplace(settings);
  meshCache_->Emit(mesh, rect, color());
}

RoundedShape::Settings ImprovedImage::CurrentSettings() const {
  const Vector2 size = sceneObject().size();
  const float halfMin = std::trunc(std::min(size.x, size.y) / 2);
  const auto fringe = static_cast<float>(antiAliasing);
  const float wanted = cornerCalc == CornerCalc::Absolute
                           ? static_cast<float>(cornerAbsolute)
                           : std::floor(2 * cornerPercentage * halfMin);
  // Leaves room for the fringe. A size of 200 by 101 gives a half of 50; a percentage of 0.5 then
  // asks for 50, and a fringe of 2 limits the radius to 48.
  const float radius = std::min(std::max(0.0f, wanted), halfMin - fringe);

  // An arc needs both its ends, and more than this many points cannot be seen or drawn.
  constexpr float kFewestPoints = 2, kMostPoints = 2048;
  // Without a custom resolution there is about one point per unit of radius, so large corners stay
  // smooth and small ones stay cheap.
  const float points = customResolution > 0 ? static_cast<float>(customResolution) : radius;
  return {size,
          radius,
          static_cast<float>(border),
          fringe,
          static_cast<int>(std::clamp(points, kFewestPoints, kMostPoints)),
          borderAlign,
          aaAlign,
          invert};
}

REFLECT(ImprovedRawImage) {
  REFLECT_PROPERTY(placeholder, setPlaceholder);
  REFLECT_OPERATION(SetColor);
}

void ImprovedRawImage::setPlaceholder(std::shared_ptr<Texture> placeholder) {
  // Setting the same texture again causes no further work.
  if (placeholder == placeholder_) return;
  placeholder_ = std::move(placeholder);
  FollowTexture();
}

std::shared_ptr<Texture> ImprovedRawImage::mainTexture() const {
  // The result is still null if neither texture is set.
  return texture() ? texture() : placeholder_;
}

bool ImprovedRawImage::IsRaycastLocationValid(Vector2 screenPoint) {
  // Only the colliders count here; the alpha of the texture plays no part.
  return CollidersAllow(sceneObject(), screenPoint);
}

}  // namespace VostDigital::Libs::UIExtensions
