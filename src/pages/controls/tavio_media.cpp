/*
 * Adds sharing to both players and ties the video player's fullscreen state to the controller's
 * back lock. While the player is enabled the lock follows the fullscreen event, and OnDisable
 * releases it directly.
 */
#include "pages/controls/tavio_media.h"

#include "app/app_controller.h"
#include "engine/reflection/reflect.h"

namespace VostDigital::TavioStudio {

REFLECT(TavioVideoPlayer) { REFLECT_OPERATION(Share); }
REFLECT(TavioAudioPlayer) { REFLECT_OPERATION(Share); }

void TavioVideoPlayer::Share() { AppController::ShareBinaryContent(*this, "videoClip"); }

void TavioVideoPlayer::SetVideoAddress(std::string address) {
  videoSource = VideoSource::Url;
  videoURL = std::move(address);
}

void TavioVideoPlayer::OnEnable() {
  // Listens before the base class is enabled, so that a change to fullscreen during that call is
  // heard too.
  lockListener_ =
      OnFullscreenChanged.AddListener(this, [this](bool entered) { LockBackLocation(entered); });
  CustomVideoPlayer::OnEnable();
}

void TavioVideoPlayer::OnDisable() {
  OnFullscreenChanged.RemoveListener(std::exchange(lockListener_, ListenerId::None));
  // Leaving fullscreen here is heard by no one, and a lock left behind would keep every later page
  // from going back.
  const bool wasFullscreen = isFullscreen();
  CustomVideoPlayer::OnDisable();
  if (wasFullscreen) LockBackLocation(false);
}

void TavioVideoPlayer::LockBackLocation(bool shouldLock) const {
  // Without this option the lock is left alone in both directions, so a value set elsewhere stays.
  if (!deviceExitsFullscreen) return;
  if (AppController* app = AppController::instance()) app->lockBackLocation = shouldLock;
}

void TavioAudioPlayer::Share() { AppController::ShareBinaryContent(*this, "audioClip"); }

}  // namespace VostDigital::TavioStudio
