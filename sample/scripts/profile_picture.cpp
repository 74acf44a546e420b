/*
 * Shows, replaces and deletes the player's picture. Download, Choose and Remove all lead to Show,
 * which fills the preview and tells by an event whether there is a picture. Their callbacks hold a
 * Ref to the component and do nothing once it is gone.
 */
#include "sample/scripts/profile_picture.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/reflection/reflect.h"
#include "foundation/imaging/texture_operations.h"
#include "foundation/text/guid.h"
#include "server/runtime_server_manager.h"
#include "state/app_state.h"
#include "state/gallery_pick.h"

namespace VostDigital::TavioStudio::Sample {

REFLECT(ProfilePicture) {
  REFLECT_FIELD(preview);
  REFLECT_FIELD(OnShown);
  REFLECT_FIELD(OnNone);
  REFLECT_OPERATION(Download);
  REFLECT_OPERATION(Choose);
  REFLECT_OPERATION(Remove);
}

// Scales the shorter side to `side`, then crops the longer one. For a side of 100, a picture of
// 200 by 400 has the aspect 0.5, is scaled to 100 by 200 and cropped to 100 by 100. As the longer
// side never falls below `side`, the crop always has enough to cut from. An absent or empty
// picture gives null.
std::shared_ptr<Texture> ProfilePicture::Square(const std::shared_ptr<Texture>& picture, int side) {
  if (!picture || picture->width() <= 0 || picture->height() <= 0) return nullptr;
  const double aspect = static_cast<double>(picture->width()) / picture->height();
  const Vector2Int scaled = aspect < 1
                                ? Vector2Int{side, static_cast<int>(std::floor(side / aspect))}
                                : Vector2Int{static_cast<int>(std::floor(side * aspect)), side};
  auto square = ExtensionUtils::Duplicate(picture);
  ExtensionUtils::ScalePoint(*square, scaled);
  ExtensionUtils::Crop(*square, Vector2Int{side, side});
  return square;
}

void ProfilePicture::Download() {
  // The requests run on the controller, which outlives the page.
  RuntimeServerManager::DownloadPlayerPicture(
      AppState::Current(), [self = Ref(this)](std::int64_t, const std::string&, auto picture) {
        if (self) self->Show(std::move(picture));
      });
}

void ProfilePicture::Choose() {
  GalleryPick::Open(MediaKind::Image, [self = Ref(this)](const std::string& path) {
    // An empty path leaves the preview as it is and invokes no event.
    if (!self || path.empty()) return;
    auto square = Square(GalleryPick::LoadImageAtPath(path), kSide);
    if (!square) return Log::Warning("The chosen file is no picture: {}", path);
    // The JPG is encoded before the move below gives the square away. The preview does not wait
    // for the server's answer.
    RuntimeServerManager::UploadPlayerPicture(AppState::Current(), square->EncodeToJPG(),
                                              NewGuid() + ".jpg", GalleryPick::kJpegType, {});
    self->Show(std::move(square));
  });
}

void ProfilePicture::Remove() {
  RuntimeServerManager::DeletePlayerPicture(AppState::Current(),
                                            [self = Ref(this)](std::int64_t, const std::string&) {
                                              // Downloads again whatever the answer was, so that
                                              // the preview follows what the server holds.
                                              if (self) self->Download();
                                            });
}

void ProfilePicture::Show(std::shared_ptr<Texture> picture) const {
  // Noted before the move, which leaves `picture` null; tested afterwards, it would invoke OnNone
  // even for a picture just shown.
  const bool shown = picture != nullptr;
  if (preview) preview->setTexture(std::move(picture));
  (shown ? OnShown : OnNone).Invoke();
}

}  // namespace VostDigital::TavioStudio::Sample
