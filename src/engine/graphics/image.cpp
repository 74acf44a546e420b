/*
 * Supplies the texture, quad and hit test for graphics that stretch a sprite or a bare texture
 * over their object's rectangle. The setters ignore a value that is already set and otherwise call
 * FollowTexture. The rest of Image reads the sprite through shownSprite(), so an override changes
 * picture and hit test together.
 */
#include "engine/graphics/image.h"

#include <QImage>

#include "engine/reflection/reflect.h"

namespace VostDigital {

REFLECT(Image) {
  REFLECT_PROPERTY(sprite, setSprite);
  REFLECT_FIELD(alphaHitTestMinimumThreshold);
}

void Image::setSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  FollowTexture();
}

void Image::setOverrideSprite(std::shared_ptr<Sprite> sprite) {
  // The sprite is copied in, not moved, because it is still needed for the comparison with the old
  // override.
  if (std::exchange(override_, sprite) != sprite) FollowTexture();
}

std::shared_ptr<Texture> Image::mainTexture() const {
  return shownSprite() ? shownSprite()->texture : nullptr;
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint) {
  const auto texture = mainTexture();
  const auto local = sceneObject().WorldToLocal(screenPoint);
  if (alphaHitTestMinimumThreshold <= 0 || !texture || texture->image().isNull() || !local) {
    return true;
  }
  const Vector2 pixel = shownSprite()->rect.PointAt(sceneObject().rect().FractionAt(*local));
  // A point on the far edge can give 64 in a texture 64 wide; the clamp brings it back to 63.
  const int x = std::clamp(static_cast<int>(pixel.x), 0, texture->width() - 1);
  const int y = std::clamp(static_cast<int>(pixel.y), 0, texture->height() - 1);
  // Image rows count from the top and y from the bottom: at height 64, y = 0 reads row 63.
  return texture->image().pixelColor(x, texture->height() - 1 - y).alphaF() >=
         alphaHitTestMinimumThreshold;
}

void Image::PopulateMesh(MeshBuilder& mesh) {
  mesh.AddQuad(sceneObject().rect(), ToColor32(color()),
               shownSprite() ? shownSprite()->uvRect() : Rect{0, 0, 1, 1});
}

REFLECT(RawImage) { REFLECT_PROPERTY(texture, setTexture); }

void RawImage::setTexture(std::shared_ptr<Texture> texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  FollowTexture();
}

}  // namespace VostDigital
