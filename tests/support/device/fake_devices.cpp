/*
 * Implements the fakes whose answers depend on their state: stored secrets, open dialogs and the
 * gallery. Callbacks go through the frame loop and never run inside the call that causes them, so
 * a test has to let frames pass before it sees their effect.
 */
#include "support/device/fake_devices.h"

#include <stdexcept>
#include <utility>

#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"

namespace VostDigital {

Result<std::optional<std::string>> FakeSecretStore::Get(const std::string& name) {
  // `fault` is true as long as it holds no error. A missing name is no error and gives an empty
  // optional.
  if (!fault) return fault;
  return secrets.contains(name) ? std::optional(secrets.at(name)) : std::nullopt;
}

Status FakeSecretStore::Set(const std::string& name, const std::string& secret) {
  // A failing store keeps the old secret.
  if (fault) secrets[name] = secret;
  return fault;
}

void FakeDialogs::Press(const std::string& caption) {
  if (open.empty()) throw std::logic_error("No dialog is open.");
  const Dialog& dialog = open.front();
  // A copy, because pop_front destroys the dialog that the reference points to.
  const auto button = dialog.first.caption == caption ? dialog.first : dialog.second;
  if (!button || button->caption != caption) throw std::logic_error("No button says " + caption);
  open.pop_front();
  if (button->action) Service<FrameLoop>().Post(button->action);
}

void FakeGallery::Choose(std::string path) {
  if (!isBusy()) throw std::logic_error("No picker is open.");
  // The waiting callback is taken out before it runs, so it may itself start another pick.
  Service<FrameLoop>().Post(std::bind_front(std::exchange(picked_, nullptr), std::move(path)));
}

PermissionState FakeGallery::Pick(MediaKind kind, std::function<void(std::string)> picked) {
  asked.push_back(kind);
  const PermissionState state = Service<Permissions>().Check(Permission::Gallery);
  if (state != PermissionState::Granted) return state;
  if (isBusy()) {
    // A second pick is answered with an empty path, and the first goes on waiting.
    Service<FrameLoop>().Post(std::bind_front(std::move(picked), ""));
  } else {
    picked_ = std::move(picked);
  }
  return state;
}

PermissionState FakeGallery::SaveImage(std::string_view bytes, const std::string& album,
                                       const std::string& fileName,
                                       std::function<void(bool)> saved) {
  const PermissionState state = Service<Permissions>().Check(Permission::Gallery);
  if (state != PermissionState::Granted) return state;
  if (savingWorks) images.push_back({std::string(bytes), album, fileName});
  // A failed save still returns Granted, so only this callback, if given, reports it.
  if (saved) Service<FrameLoop>().Post(std::bind_front(std::move(saved), savingWorks));
  return state;
}

}  // namespace VostDigital
