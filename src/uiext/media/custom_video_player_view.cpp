/*
 * Puts the picture on its target, fades the controls and moves the player in and out of
 * fullscreen. Showing the controls cancels a pending hide, and hiding them is a delayed coroutine;
 * both end in FadeControls, which keeps a single tween running. Fullscreen changes go through the
 * helper object, then raise the event and briefly show the controls.
 */
#include "device/device_screen.h"
#include "engine/core/runtime.h"
#include "foundation/scene/tween_utils.h"
#include "uiext/internal/video_fullscreen.h"
#include "uiext/media/custom_video_player.h"

// The picture, the controls and the way into fullscreen.

namespace VostDigital::Libs::UIExtensions {

void CustomVideoPlayer::ControlsFadeIn() {
  controlsHide_.Stop();
  FadeControls(1);
}

void CustomVideoPlayer::ControlsFadeOut() {
  // Restarts the wait, so repeated calls push the hiding back instead of piling up.
  controlsHide_.Stop();
  controlsHide_ = StartIfActive(ControlsFadeOutCoroutine());
}

void CustomVideoPlayer::ControlsFadeInThenOut() {
  if (!isPlaying()) return;
  ControlsFadeIn();
  ControlsFadeOut();
}

Vector2 CustomVideoPlayer::GetVideoNativeSize() const {
  if (videoClip && videoClip->size.x > 0 && videoClip->size.y > 0) {
    return {static_cast<float>(videoClip->size.x), static_cast<float>(videoClip->size.y)};
  }
  // Before the decoder is prepared, or while it reports no height, the scene object's own size
  // stands in.
  return isPrepared() && videoPlayer_->size().y > 0 ? videoPlayer_->size() : sceneObject().size();
}

void CustomVideoPlayer::SetVideoNativeSize() {
  const Vector2 size = GetVideoNativeSize();
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical})
    sceneObject().SetSize(axis, size[axis]);
}

bool CustomVideoPlayer::isFullscreen() const { return fullscreen_ && fullscreen_->isOpen(); }

void CustomVideoPlayer::EnterFullscreen() {
  if (!fullscreen_ || !targetRenderer || isFullscreen() || !isActiveAndEnabled()) return;
  fullscreen_->Open();
  OnFullscreenChanged.Invoke(true);
  fullscreen_->Refit(VideoFullscreen::Motion::Animated);
  ControlsFadeInThenOut();
}

void CustomVideoPlayer::ExitFullscreen() {
  if (!isFullscreen()) return;
  fullscreen_->Close();
  OnFullscreenChanged.Invoke(false);
  ControlsFadeInThenOut();
}

void CustomVideoPlayer::SetFullscreenScaleType(FullscreenScale type) {
  fullscreenScale = type;
  if (fullscreen_) fullscreen_->Refit(VideoFullscreen::Motion::Animated);
  ControlsFadeInThenOut();
}

void CustomVideoPlayer::SetFullscreenOrientation(FullscreenOrientation orientation) {
  fullscreenOrientation = orientation;
  // Setting the scale to its present value refits the picture and shows the controls.
  SetFullscreenScaleType(fullscreenScale);
}

void CustomVideoPlayer::SetDeviceOrientationToLandscape() const {
  const Vector2 size = GetVideoNativeSize();
  // Square and upright videos leave the screen as it is; 1920 by 1080 asks for landscape.
  if (size.x <= size.y) return;
  Log::Message("{}", size.x / size.y);
  Service<DeviceScreen>().RequestOrientation(Orientation::LandscapeRight);
}

void CustomVideoPlayer::ShowTexture(std::shared_ptr<Texture> texture) const {
  if (targetMode == TargetMode::UI && targetRenderer) targetRenderer->setTexture(texture);
  if (targetMode == TargetMode::Material && targetMaterial) targetMaterial->mainTexture = texture;
}

void CustomVideoPlayer::SetFadeValue(float value) const {
  if (targetMode != TargetMode::UI || !targetRenderer) return;
  // At 1 the tint is white and at 0 it is fadeColor. With the default black, the 0.75 used for
  // seeking gives a 75% grey.
  targetRenderer->setColor(Lerp(fadeColor, Color::White(), value));
}

void CustomVideoPlayer::DimForSeek(float from, float to) {
  StartIfActive(TavioStudio::TweenUtils::Sweep(
      0.1f, Curve(), [this, from, to](float factor) { SetFadeValue(Lerp(from, to, factor)); }));
}

Routine CustomVideoPlayer::ControlsFadeOutCoroutine() {
  co_await WaitForSeconds(2.3);
  FadeControls(0);
}

void CustomVideoPlayer::FadeControls(float opacity) {
  if (!controlsGroup || targetMode != TargetMode::UI) return;
  // The group is captured by value and checked at each step, as it may be gone before the tween
  // ends. Controls accept input until the opacity is exactly 0.
  const auto apply = [group = controlsGroup](float value) {
    if (!group) return;
    group->setAlpha(value);
    group->setInteractable(value != 0);
    group->blocksRaycasts = value != 0;
  };
  controlsFade_.Stop();
  // When the player or the group is inactive, the final opacity is set at once instead of by a
  // tween.
  if (!isActiveAndEnabled() || !controlsGroup->sceneObject().activeInHierarchy())
    return apply(opacity);
  // Starts from the present opacity, so a fade that interrupts another does not jump.
  controlsFade_ = TavioStudio::TweenUtils::TweenValues(controlsGroup->alpha(), opacity, 0.3f, 0,
                                                       Curve::EaseInOut(0, 0, 1, 1), *this, apply);
}

}  // namespace VostDigital::Libs::UIExtensions
