#pragma once

#include <optional>
#include <string>

#include "device/gallery.h"

namespace VostDigital::TavioStudio {

// A picked file as it is sent: a picture as JPEG, a video unchanged.
struct MediaUpload {
  std::string name, contentType;
  // None when the file does not load. The type is then empty.
  std::optional<std::string> bytes;

  static MediaUpload Of(MediaKind kind, const std::string& path);
};

}  // namespace VostDigital::TavioStudio
