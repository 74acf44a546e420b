/*
 * Asks the gallery for one image and turns the chosen path into a texture for the caller.
 */
#include "screens/gallery/picker_and_share_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "state/gallery_pick.h"

namespace VostDigital::TavioStudio {

void PickerAndShareManager::PickFile(bool /*multipleSelect*/, DoneCallback done) const {
  Gallery& gallery = Service<Gallery>();
  if (gallery.isBusy()) Log::Error("MediaPicker is busy.");
  // Pick answers twice: the permission comes back at once and is logged here, while the path goes
  // to the callback. An empty path skips the loading and ends as a null picture.
  LogIfDenied(gallery.Pick(MediaKind::Image, [done = std::move(done)](const std::string& path) {
    std::shared_ptr<Texture> picture = path.empty() ? nullptr : GalleryPick::LoadImageAtPath(path);
    if (!picture) Log::Error("Could not read texture from gallery.");
    done(std::move(picture));
  }));
}

void LogIfDenied(PermissionState answer) {
  if (answer == PermissionState::Denied) Log::Error("The gallery's permission was denied.");
}

}  // namespace VostDigital::TavioStudio
