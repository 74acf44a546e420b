#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "device/media/media_devices.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/mesh_holder.h"
#include "uiext/media/media_player.h"

namespace VostDigital::Libs::UIExtensions {

class VideoFullscreen;

// Plays one video in a raw image or on a material. It is initialised once it has both a source and
// a thumbnail. Its controls are ordinary ones, wired to it by the scene; it only fades their group.
class CustomVideoPlayer : public MediaPlayer {
  REFLECTED(CustomVideoPlayer, MediaPlayer)

 public:
  enum class VideoSource { VideoClip, Url, PackedAssets };
  enum class PlayerState { STOP, LOADING, PLAY, PAUSE };
  enum class FullscreenScale { Original, FitInParent, EnvelopeParent, Stretch };
  enum class FullscreenOrientation { LockInPortrait, LockInLandscape, AutoRotation };
  enum class TargetMode { UI, Material };

  CustomVideoPlayer();
  ~CustomVideoPlayer() override;

  VideoSource videoSource = VideoSource::VideoClip;
  std::shared_ptr<VideoClip> videoClip;
  // A path or an address. The default counts as none.
  std::string videoURL = "http://";
  // Shown while it is stopped.
  std::shared_ptr<Texture> thumbnail;

  FullscreenScale fullscreenScale = FullscreenScale::FitInParent;
  FullscreenOrientation fullscreenOrientation = FullscreenOrientation::AutoRotation;
  std::int16_t fullscreenSortingOrder = 9999;
  // The back key leaves fullscreen.
  bool deviceExitsFullscreen = true;
  bool deviceAppliesSafeArea = true;

  TargetMode targetMode = TargetMode::UI;
  Ref<RawImage> targetRenderer;
  Ref<CanvasGroup> controlsGroup;
  Ref<Material> targetMaterial;
  Color fadeColor = Color::Black();

  Event<> OnVideoPlay, OnVideoPause, OnVideoStop, OnVideoFinished, OnErrorReceived;
  DynamicBoolEvent OnFullscreenChanged, OnVideoLoading;
  // Only with fireMoreEvents.
  DynamicTimeSpanEvent OnHandleTimeChanged;

  PlayerState state() const { return state_; }
  bool isPlaying() const override { return state_ == PlayerState::PLAY; }
  bool isPaused() const { return state_ == PlayerState::PAUSE; }
  bool isStopped() const { return state_ == PlayerState::STOP; }
  bool isPrepared() const { return videoPlayer_ && videoPlayer_->isPrepared(); }
  bool isSeeking() const { return isSeeking_; }
  // Null until it is initialised; the next four are 0 until then.
  VideoPlayer* videoPlayer() const { return videoPlayer_.get(); }
  double time() const { return videoPlayer_ ? videoPlayer_->time() : 0; }
  float frameRate() const { return videoPlayer_ ? videoPlayer_->frameRate() : 0; }
  std::int64_t frame() const { return static_cast<std::int64_t>(time() * frameRate()); }
  std::uint64_t frameCount() const;
  SceneObject& rectTransform() const { return sceneObject(); }

  RoutineHandle Init() { return StartIfActive(InitCoroutine()); }
  void Play() override;
  void Pause() override;
  void Stop() override;

  // Positions are 0..1.
  void SeekTo(float normalizedPosition);
  void BeginSeek(float normalizedPosition);
  void EndSeek(float normalizedPosition);
  void SeekHandleMoved(float normalizedPosition);

  void ControlsFadeIn();
  // After 2.3 seconds.
  void ControlsFadeOut();
  // Only while it plays.
  void ControlsFadeInThenOut();

  // The video's size in pixels, or the player's own until that is known.
  Vector2 GetVideoNativeSize() const;
  void SetVideoNativeSize();
  static std::string GetPlatformAbsolutePackedAssetsPath(std::string_view relativePath);

  // Only in the UI mode, and once it has started.
  bool isFullscreen() const;
  void EnterFullscreen();
  void ExitFullscreen();
  void ToggleFullscreen() { SetFullscreen(!isFullscreen()); }
  void SetFullscreen(bool shouldEnter) { shouldEnter ? EnterFullscreen() : ExitFullscreen(); }
  void SetFullscreenScaleType(FullscreenScale type);
  void SetFullscreenScaleType(int type) { SetFullscreenScaleType(FullscreenScale{type}); }
  void SetFullscreenOrientation(FullscreenOrientation orientation);
  void SetFullscreenOrientation(int value) {
    SetFullscreenOrientation(FullscreenOrientation{value});
  }
  // Asks the screen to turn, for a video that is wider than high.
  void SetDeviceOrientationToLandscape() const;

 protected:
  bool ApplySound() override;
  void AfterSoundChanged() override { ControlsFadeInThenOut(); }
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Routine InitCoroutine();
  Routine PlayCoroutine();
  Routine PauseCoroutine();
  Routine StopCoroutine();
  void Finish();
  void OnVideoPlayerErrorReceived();
  void FollowDuration();
  void UpdateSeek(double absolute, double normalized);
  void ShowTexture(std::shared_ptr<Texture> texture) const;
  void SetFadeValue(float value) const;
  void DimForSeek(float from, float to);
  Routine ControlsFadeOutCoroutine();
  void FadeControls(float opacity);

  PlayerState state_ = PlayerState::STOP;
  std::unique_ptr<VideoPlayer> videoPlayer_;
  std::string address_;
  std::unique_ptr<VideoFullscreen> fullscreen_;
  bool isSeeking_ = false;
  RoutineHandle controlsHide_, controlsFade_;
};

}  // namespace VostDigital::Libs::UIExtensions
