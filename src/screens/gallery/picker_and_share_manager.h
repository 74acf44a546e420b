#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "device/gallery.h"

namespace VostDigital {
class Texture;
}

namespace VostDigital::TavioStudio {

// One picture from the device's gallery, for code that needs one. Every failure is logged; the
// caller hears of a cancelled pick or a file that is no picture as a null texture, and of a refused
// permission not at all.
class PickerAndShareManager {
 public:
  using DoneCallback = std::function<void(std::shared_ptr<Texture> picture)>;

  // Filled by a browser build's file uploader; nothing here calls it.
  std::function<void(const std::vector<std::string>& uploadedFiles)> uploadedFileInfo;
  // Kept for a browser build; nothing here reads it.
  bool isWebGLPickerInitialized = false;
  // The file names a browser build accepts; nothing here reads it.
  std::string webGlExtensions = R"(\.(png|jpe?g|gif)$)";
  // What the desktop's file dialog offers.
  static constexpr std::span<const std::string_view> standAloneExtensions = kPictureFileTypes;

  // `multipleSelect` changes nothing: the gallery gives one picture. A busy picker is asked all the
  // same, and answers with nothing. `done` comes in a later frame and may outlive this object.
  void PickFile(bool multipleSelect, DoneCallback done) const;
  // Only a browser build has a picker of its own to release.
  void OnDestroyWebGl() {}
};

// Logs the gallery's answer when it is a refusal.
void LogIfDenied(PermissionState answer);

}  // namespace VostDigital::TavioStudio
