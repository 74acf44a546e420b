#pragma once

#include <memory>

#include "engine/core/event.h"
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
  // True from a delete's press until the server's answer.
  Event<bool> OnDeleteBusyChanged;
  // The server did not delete the picture, which stays as it was shown.
  Event<> OnDeleteFailed;

  // Shows the server's, or nothing when there is none.
  void DownloadPicture();
  // Fetches the picture again once the server has deleted it. Sends nothing while a delete is under
  // way.
  void DeletePicture();
  // Squares the chosen image. A refused permission is explained in a dialog.
  void PickFromGallery();
  // Sends nothing before a download or a pick.
  void UploadPicture();

  const std::shared_ptr<Texture>& picture() const { return picture_; }

  // Scaled to cover the square, then its middle. The original is left as it was.
  static std::shared_ptr<Texture> Squared(const std::shared_ptr<Texture>& original);

 private:
  // On the controller, so that leaving the screen does not abort it.
  static Routine DeleteThenDownload(Ref<EditPlayerPictureBehaviour> screen);
  void Show(std::shared_ptr<Texture> picture);
  void Deleted(bool accepted);

  std::shared_ptr<Texture> picture_;
  bool deleting_ = false;
};

}  // namespace VostDigital::TavioStudio
