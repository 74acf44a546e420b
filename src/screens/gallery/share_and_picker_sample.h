#pragma once

#include <memory>

#include "engine/graphics/image.h"
#include "engine/graphics/texture.h"

namespace VostDigital::TavioStudio {

// Shows what the gallery and the share sheet do with a picture. The scene binds the operations to
// buttons. Files are named after the UTC time in milliseconds, so a second file in the same
// millisecond takes the place of the first.
class ShareAndPickerSample : public Component {
  REFLECTED(ShareAndPickerSample, Component)

 public:
  // Shows a picked picture.
  Ref<RawImage> rawImage;
  // What is shared and saved. A pick replaces it; without one, sharing and saving do nothing.
  std::shared_ptr<Texture> texture;

  // As a JPEG file in the cache folder.
  void Share();
  // Into the album named after the app. Nothing happens while the picker is open.
  void SaveToGallery();
  // Nothing happens while the picker is open.
  void PickFromGallery();

 private:
  bool HasPicture() const;
};

}  // namespace VostDigital::TavioStudio
