#include "screens/welcome/edit_player_picture_behaviour.h"

#include <cmath>
#include <string>
#include <utility>

#include "app/app_controller.h"
#include "engine/reflection/reflect.h"
#include "foundation/imaging/texture_operations.h"
#include "foundation/text/guid.h"
#include "server/runtime_server_manager.h"
#include "state/gallery_pick.h"

namespace VostDigital::TavioStudio {
namespace {

void IgnoreStatus(std::int64_t, const std::string&) {}

}  // namespace

REFLECT(EditPlayerPictureBehaviour) {
  REFLECT_FIELD(preview);
  REFLECT_FIELD(OnDeleteBusyChanged);
  REFLECT_FIELD(OnDeleteFailed);
  REFLECT_OPERATION(DownloadPicture);
  REFLECT_OPERATION(DeletePicture);
  REFLECT_OPERATION(PickFromGallery);
  REFLECT_OPERATION(UploadPicture);
}

void EditPlayerPictureBehaviour::DownloadPicture() {
  RuntimeServerManager::DownloadPlayerPicture(
      AppController::Current(),
      [self = Ref(this)](std::int64_t, const std::string&, std::shared_ptr<Texture> picture) {
        if (self && self->preview) self->Show(std::move(picture));
      });
}

void EditPlayerPictureBehaviour::DeletePicture() {
  if (std::exchange(deleting_, true)) return;
  OnDeleteBusyChanged.Invoke(true);
  AppController::Current().StartRoutine(DeleteThenDownload(Ref(this)));
}

// The download would otherwise race the delete and could bring back the picture just deleted. One
// after a delete that failed would show no picture, as if it had been deleted.
Routine EditPlayerPictureBehaviour::DeleteThenDownload(Ref<EditPlayerPictureBehaviour> screen) {
  auto accepted = std::make_shared<bool>(false);
  co_await RuntimeServerManager::DeletePlayerPicture(
      AppController::Current(),
      [accepted](std::int64_t, const std::string& error) { *accepted = error.empty(); });
  if (screen) screen->Deleted(*accepted);
}

void EditPlayerPictureBehaviour::Deleted(bool accepted) {
  deleting_ = false;
  OnDeleteBusyChanged.Invoke(false);
  if (!accepted) return OnDeleteFailed.Invoke();
  DownloadPicture();
}

void EditPlayerPictureBehaviour::PickFromGallery() {
  GalleryPick::Open(MediaKind::Image, [self = Ref(this)](const std::string& path) {
    if (!self || path.empty()) return;
    const std::shared_ptr<Texture> loaded = GalleryPick::LoadImageAtPath(path);
    if (!loaded) return;
    self->picture_ = Squared(loaded);
    if (self->preview) self->preview->setTexture(self->picture_);
  });
}

void EditPlayerPictureBehaviour::UploadPicture() {
  if (!picture_) return;
  RuntimeServerManager::UploadPlayerPicture(AppController::Current(), picture_->EncodeToJPG(),
                                            NewGuid(), GalleryPick::kJpegType, IgnoreStatus);
}

std::shared_ptr<Texture> EditPlayerPictureBehaviour::Squared(
    const std::shared_ptr<Texture>& original) {
  const float aspect = ExtensionUtils::GetAspect(*original);
  std::shared_ptr<Texture> copy = ExtensionUtils::Duplicate(original);
  if (copy == original) return copy;
  if (aspect < 1) {
    const int height = static_cast<int>(std::floor(kSide / aspect));
    ExtensionUtils::ScalePoint(*copy, {kSide, height});
    ExtensionUtils::Crop(*copy, RectInt{0, (height - kSide) / 2, kSide, kSide});
  } else {
    const int width = static_cast<int>(std::floor(kSide * aspect));
    ExtensionUtils::ScalePoint(*copy, {width, kSide});
    ExtensionUtils::Crop(*copy, RectInt{(width - kSide) / 2, 0, kSide, kSide});
  }
  return copy;
}

void EditPlayerPictureBehaviour::Show(std::shared_ptr<Texture> picture) {
  picture_ = std::move(picture);
  preview->setTexture(picture_);
}

}  // namespace VostDigital::TavioStudio
