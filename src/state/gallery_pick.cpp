#include "state/gallery_pick.h"

#include <filesystem>
#include <utility>

#include "device/dialogs.h"
#include "device/files.h"
#include "engine/core/runtime.h"
#include "engine/graphics/texture.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio::GalleryPick {
namespace {

void ExplainDeniedPermission() {
  Dialog dialog{
      AppState::GetI18n("app.permission"), AppState::GetI18n("app.permission.body"), {"OK"}};
  if (Service<Permissions>().CanOpenSettings()) {
    dialog.first = {AppState::GetI18n("app.settings"),
                    [] { Service<Permissions>().OpenSettings(); }};
    dialog.second = DialogButton{AppState::GetI18n("app.cancel")};
  }
  Service<Dialogs>().Show(std::move(dialog));
}

}  // namespace

bool Open(MediaKind kind, std::function<void(std::string path)> picked,
          const std::function<void()>& refused) {
  const PermissionState permission = Service<Gallery>().Pick(kind, std::move(picked));
  if (permission == PermissionState::Granted) return true;
  if (refused) refused();
  if (permission == PermissionState::Denied) ExplainDeniedPermission();
  return false;
}

std::shared_ptr<Texture> LoadImageAtPath(const std::string& path) {
  const Result<std::string> bytes = Service<Files>().Read(path);
  std::shared_ptr<Texture> picture = bytes ? Texture::Decode(*bytes) : nullptr;
  // A picked picture is cropped, scaled or encoded anew more often than it is drawn reduced.
  if (picture) picture->hasMipChain = false;
  return picture;
}

std::optional<std::string> LoadAsJpeg(const std::string& path) {
  const std::shared_ptr<Texture> picture = LoadImageAtPath(path);
  if (!picture) return std::nullopt;
  return picture->EncodeToJPG();
}

std::string JpegNameOf(const std::string& path) {
  return std::filesystem::path(path).stem().string() + ".jpg";
}

}  // namespace VostDigital::TavioStudio::GalleryPick
