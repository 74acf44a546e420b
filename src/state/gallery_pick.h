#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "device/gallery.h"

namespace VostDigital {
class Texture;
}

// Taking a picture or a video from the device's gallery.
namespace VostDigital::TavioStudio::GalleryPick {

// Gallery::Pick for a learner. When the picker does not open, `refused` (which may be empty) is
// called at once and the result is false; a denied permission is then explained in a dialog.
bool Open(MediaKind kind, std::function<void(std::string path)> picked,
          const std::function<void()>& refused = {});

// At full size, readable and without smaller versions. Null when the file cannot be read or is no
// picture.
std::shared_ptr<Texture> LoadImageAtPath(const std::string& path);

inline constexpr const char* kJpegType = "image/jpeg";
// The picture in that file, encoded anew. None when it does not load.
std::optional<std::string> LoadAsJpeg(const std::string& path);
// "/pictures/cat.png" gives "cat.jpg".
std::string JpegNameOf(const std::string& path);

}  // namespace VostDigital::TavioStudio::GalleryPick
