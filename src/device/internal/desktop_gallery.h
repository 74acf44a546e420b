#pragma once

#include <memory>

#include "device/gallery.h"

class QFileDialog;

namespace VostDigital {

// Picks with a file dialog. An album is a folder in the user's pictures folder.
class DesktopGallery final : public Gallery {
 public:
  explicit DesktopGallery(std::string picturesFolder);
  ~DesktopGallery() override;

  bool isBusy() const override { return picked_ != nullptr; }
  PermissionState Pick(MediaKind kind, std::function<void(std::string)> picked) override;
  PermissionState SaveImage(std::string_view bytes, const std::string& album,
                            const std::string& fileName, std::function<void(bool)> saved) override;

 private:
  void OpenPicker(MediaKind kind);

  std::string picturesFolder_;
  std::function<void(std::string)> picked_;
  std::unique_ptr<QFileDialog> picker_;
};

}  // namespace VostDigital
