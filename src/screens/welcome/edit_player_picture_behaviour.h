#pragma once

#include <memory>

#include "engine/graphics/image.h"
#include "engine/graphics/texture.h"

namespace VostDigital::TavioStudio {

// The signed-in player's picture on a profile screen. The scene binds the operations to buttons;
// the requests run on the controller, so that they outlive the screen.
class EditPlayerPictureBehaviour : public Component {
  REFLECTED(EditPlayerPictureBehaviour, Component)

 public:
  static constexpr int kSide = 256;

  // Without it nothing is shown, and downloads are not kept.
  Ref<RawImage> preview;

  // Shows the server's, or nothing when there is none.
  void DownloadPicture();
  // Fetches the picture again once the server has answered.
  void DeletePicture();
  // Squares the chosen image. A refused permission is explained in a dialog.
  void PickFromGallery();
  // Sends nothing before a download or a pick.
  void UploadPicture();

  const std::shared_ptr<Texture>& picture() const { return picture_; }

  // Scaled to cover the square, then its middle. The original is left as it was.
  static std::shared_ptr<Texture> Squared(const std::shared_ptr<Texture>& original);

 private:
  void Show(std::shared_ptr<Texture> picture);

  std::shared_ptr<Texture> picture_;
};

}  // namespace VostDigital::TavioStudio
