#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "device/permissions.h"

namespace VostDigital {

enum class MediaKind { Image, Video };

// The extensions of the picture files that a gallery shown as a file dialog offers.
inline constexpr std::array<std::string_view, 3> kPictureFileTypes{"jpg", "jpeg", "png"};

// The user's pictures and videos. A callback comes once, in a later frame, and only when the call
// answered Granted. It can outlive the scene that made it, so it holds components by Ref.
class Gallery {
 public:
  virtual ~Gallery() = default;

  // A picker is open.
  virtual bool isBusy() const = 0;
  // `picked` gets a path for Files::Read and Texture::Decode; an empty one when the user cancelled
  // or it was busy.
  virtual PermissionState Pick(MediaKind kind, std::function<void(std::string path)> picked) = 0;
  // `bytes` are an encoded picture. `saved` may be empty.
  virtual PermissionState SaveImage(std::string_view bytes, const std::string& album,
                                    const std::string& fileName,
                                    std::function<void(bool success)> saved) = 0;
};

}  // namespace VostDigital
