#pragma once

#include <memory>

#include "engine/graphics/graphic.h"

namespace VostDigital {

// A sprite stretched over the rectangle, or the plain colour without one.
class Image : public Graphic {
  REFLECTED(Image, Graphic)

 public:
  // The least alpha of the sprite at a point for that point to be hit.
  float alphaHitTestMinimumThreshold = 0;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> sprite);
  // Shown in place of the sprite until it is set to null, as a control does for its states.
  void setOverrideSprite(std::shared_ptr<Sprite> sprite);
  const std::shared_ptr<Sprite>& shownSprite() const { return override_ ? override_ : sprite_; }

  std::shared_ptr<Texture> mainTexture() const override;
  bool IsRaycastLocationValid(Vector2 screenPoint) override;

 protected:
  void PopulateMesh(MeshBuilder& mesh) override;

 private:
  std::shared_ptr<Sprite> sprite_, override_;
};

// A texture stretched over the rectangle, or the plain colour without one.
class RawImage : public Graphic {
  REFLECTED(RawImage, Graphic)

 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<Texture> texture);

  std::shared_ptr<Texture> mainTexture() const override { return texture_; }

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace VostDigital
