#pragma once

#include <memory>

#include "engine/graphics/image.h"
#include "engine/scene/component.h"

namespace VostDigital {
class Texture;
}

namespace VostDigital::TavioStudio::Sample {

// The signed-in player's picture on the server: shown when the page opens, replaced by one from the
// gallery, or removed.
class ProfilePicture : public Component {
  REFLECTED(ProfilePicture, Component)

 public:
  // The side of the square that is uploaded.
  static constexpr int kSide = 256;

  Ref<RawImage> preview;
  // After each answer: whether the player has a picture.
  Event<> OnShown, OnNone;

  void Download();
  // Squares the chosen picture, shows it and uploads it.
  void Choose();
  // Shows what the server holds once it has answered the delete.
  void Remove();

  // Scaled so that its shorter side is `side`, and cut to the middle square. A copy.
  static std::shared_ptr<Texture> Square(const std::shared_ptr<Texture>& picture, int side);

 protected:
  void Start() override { Download(); }

 private:
  void Show(std::shared_ptr<Texture> picture) const;
};

}  // namespace VostDigital::TavioStudio::Sample
