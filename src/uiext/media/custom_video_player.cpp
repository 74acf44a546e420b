/*
 * Drives the platform's video decoder through stopped, loading, playing and paused states, keeping
 * picture, fades, position and events in step. Initialisation waits for a source and a thumbnail,
 * then creates the decoder; a play request that comes earlier is queued and honoured at its end.
 * Play, Pause and Stop only launch coroutines, which wait for the end of the frame before they
 * start or pause the decoder. Update polls the decoder for the position and begins a fade-out
 * ahead of the end, while the decoder's own events lead to Finish or the error handler.
 */
#include "uiext/media/custom_video_player.h"

#include "device/files.h"
#include "engine/core/runtime.h"
#include "engine/reflection/reflect.h"
#include "foundation/io_utils.h"
#include "foundation/text/strings.h"
#include "uiext/internal/video_fullscreen.h"

namespace VostDigital::Libs::UIExtensions {

REFLECT(CustomVideoPlayer) {
  REFLECT_FIELD(videoSource);
  REFLECT_FIELD(videoClip);
  REFLECT_FIELD(videoURL);
  REFLECT_FIELD(thumbnail);
  REFLECT_FIELD(fullscreenScale);
  REFLECT_FIELD(fullscreenOrientation);
  REFLECT_FIELD(fullscreenSortingOrder);
  REFLECT_FIELD(deviceExitsFullscreen);
  REFLECT_FIELD(deviceAppliesSafeArea);
  REFLECT_FIELD(targetMode);
  REFLECT_FIELD(targetRenderer);
  REFLECT_FIELD(controlsGroup);
  REFLECT_FIELD(targetMaterial);
  REFLECT_FIELD(fadeColor);
  REFLECT_FIELD(OnVideoPlay);
  REFLECT_FIELD(OnVideoPause);
  REFLECT_FIELD(OnVideoStop);
  REFLECT_FIELD(OnVideoFinished);
  REFLECT_FIELD(OnErrorReceived);
  REFLECT_FIELD(OnFullscreenChanged);
  REFLECT_FIELD(OnVideoLoading);
  REFLECT_FIELD(OnHandleTimeChanged);
  REFLECT_OPERATION(Init);
  REFLECT_OPERATION(SeekTo);
  REFLECT_OPERATION(BeginSeek);
  REFLECT_OPERATION(EndSeek);
  REFLECT_OPERATION(SeekHandleMoved);
  REFLECT_OPERATION(ControlsFadeIn);
  REFLECT_OPERATION(ControlsFadeOut);
  REFLECT_OPERATION(ControlsFadeInThenOut);
  REFLECT_OPERATION(SetVideoNativeSize);
  REFLECT_OPERATION(EnterFullscreen);
  REFLECT_OPERATION(ExitFullscreen);
  REFLECT_OPERATION(ToggleFullscreen);
  REFLECT_OPERATION(SetFullscreen);
  REFLECT_OVERLOAD(SetFullscreenScaleType, FullscreenScale);
  REFLECT_OVERLOAD(SetFullscreenScaleType, int);
  REFLECT_OVERLOAD(SetFullscreenOrientation, FullscreenOrientation);
  REFLECT_OVERLOAD(SetFullscreenOrientation, int);
  REFLECT_OPERATION(SetDeviceOrientationToLandscape);
}

CustomVideoPlayer::CustomVideoPlayer() = default;

CustomVideoPlayer::~CustomVideoPlayer() = default;

// Length times rate, cut to a whole number: 10.5 seconds at 30 frames a second give 315. A
// negative length must become 0 first, since it has no valid unsigned conversion.
std::uint64_t CustomVideoPlayer::frameCount() const {
  return videoPlayer_
             ? static_cast<std::uint64_t>(std::max(videoPlayer_->length(), 0.0) * frameRate())
             : 0;
}

void CustomVideoPlayer::Play() {
  if (!isPlaying()) StartIfActive(PlayCoroutine());
}

void CustomVideoPlayer::Pause() {
  if (isPlaying()) StartIfActive(PauseCoroutine());
}

void CustomVideoPlayer::Stop() {
  if (!isStopped()) StartIfActive(StopCoroutine());
}

void CustomVideoPlayer::SeekTo(float normalizedPosition) {
  // Without a duration, a normalized position cannot become a time. With 80 seconds, 0.25 seeks to
  // 20.
  if (!videoPlayer_ || duration().ticks <= 0) return;
  videoPlayer_->setTime(duration().totalSeconds() * normalizedPosition);
  isSeeking_ = false;
}

void CustomVideoPlayer::BeginSeek(float) {
  // Keeps UpdateSeek from raising OnSeekChanged, so that playback does not pull a dragged handle
  // away.
  isSeeking_ = true;
  DimForSeek(1, 0.75f);
  ControlsFadeIn();
}

void CustomVideoPlayer::EndSeek(float normalizedPosition) {
  SeekTo(normalizedPosition);
  // SeekTo returns early when there is no duration, so the flag is cleared here as well.
  isSeeking_ = false;
  DimForSeek(0.75f, 1);
  ControlsFadeOut();
}

void CustomVideoPlayer::SeekHandleMoved(float normalizedPosition) {
  RaiseMore(OnHandleTimeChanged,
            TimeSpan::FromSeconds(duration().totalSeconds() * normalizedPosition));
}

std::string CustomVideoPlayer::GetPlatformAbsolutePackedAssetsPath(std::string_view relativePath) {
  const std::string& folder = Service<Files>().folders().packed;
  // Lets a path name the packed folder itself: with the folder "/app/packed", "/packed/a.mp4" is
  // trimmed to "packed/a.mp4", then cut to "a.mp4". If the folder has no slash, npos + 1 wraps to
  // 0 and its whole text is the name.
  const std::string ownName = folder.substr(folder.rfind('/') + 1) + '/';
  relativePath = TavioStudio::Trim(relativePath, " \\/");
  if (relativePath.starts_with(ownName)) relativePath.remove_prefix(ownName.size());
  return TavioStudio::IOUtils::CombinePaths({folder, relativePath});
}

bool CustomVideoPlayer::ApplySound() {
  if (!videoPlayer_) return false;
  videoPlayer_->isLooping = loop();
  // Muting sends 0 to the decoder but leaves the stored volume alone, so unmuting brings it back.
  videoPlayer_->setLoudness(mute() ? 0 : Clamp01(volume()));
  return true;
}

void CustomVideoPlayer::Start() {
  // In the material mode this stays null, which turns the fullscreen calls into no-ops.
  if (targetMode == TargetMode::UI) fullscreen_ = std::make_unique<VideoFullscreen>(*this);
  Init();
}

void CustomVideoPlayer::Update() {
  if (!videoPlayer_) return;
  if (videoPlayer_->isPlaying()) {
    if (videoSource == VideoSource::Url) FollowDuration();
    // The factor 1.0 forces a floating-point division: frame 75 of 300 gives 0.25, where integers
    // would give 0.
    UpdateSeek(time(), frameCount() > 0 ? std::min(1.0 * frame() / frameCount(), 1.0) : 0);
    // The fade is in milliseconds: with 2000 and a 60-second video, it begins at 58 seconds.
    if (isPlaying() && fadeOut > 0 && !loop() &&
        time() >= duration().totalSeconds() - fadeOut / 1000) {
      // Set before the coroutine runs, so that the next Update does not start a second stop. It
      // also tells Finish that a fade-out has the ending in hand.
      state_ = PlayerState::STOP;
      StartRoutine(StopCoroutine());
    }
  }
  if (fullscreen_) fullscreen_->FollowDevice();
}

void CustomVideoPlayer::OnDisable() {
  ExitFullscreen();
  if (!videoPlayer_) return;
  videoPlayer_->Pause();
  videoPlayer_->setTime(0);
  // Volume, tint and picture are reset even in the STOP state, because a fade-out runs in that
  // state and may be cut short here.
  if (isVolumeFaded()) RestoreVolume();
  SetFadeValue(1);
  ShowTexture(thumbnail);
  if (std::exchange(state_, PlayerState::STOP) == PlayerState::STOP) return;
  UpdateSeek(0, 0);
  OnVideoStop.Invoke();
  ControlsFadeIn();
}

void CustomVideoPlayer::OnDestroy() { fullscreen_.reset(); }

Routine CustomVideoPlayer::InitCoroutine() {
  co_await WaitWhile([this] { return !videoClip && (videoURL.empty() || videoURL == "http://"); });
  co_await WaitWhile([this] { return !thumbnail; });
  ShowTexture(thumbnail);

  // A new source needs a new decoder, and whatever was waiting for the old one is over.
  if (state_ == PlayerState::LOADING) OnVideoLoading.Invoke(false);
  if (std::exchange(state_, PlayerState::STOP) != PlayerState::STOP) OnVideoStop.Invoke();
  videoPlayer_ = Service<MediaDevices>().CreateVideoPlayer();
  videoPlayer_->errorReceived.AddListener(
      this, [this](const std::string&) { OnVideoPlayerErrorReceived(); });
  videoPlayer_->endReached.AddListener(this, [this] { Finish(); });

  const bool isClip = videoSource == VideoSource::VideoClip;
  if (isClip) {
    address_ = videoClip ? videoClip->source : "";
  } else {
    address_ = videoSource == VideoSource::PackedAssets
                   ? GetPlatformAbsolutePackedAssetsPath(videoURL)
                   : std::string(TavioStudio::Trim(videoURL));
    Log::Debug("Using video url \"{}\".", address_);
  }
  // The new decoder knows none of the settings yet, and ApplySound could not pass them on before
  // it existed.
  ReapplySound();
  // Must precede PlayIfAsked, or PlayCoroutine would only queue the request again.
  initialized_ = true;
  SetDuration(isClip && videoClip ? videoClip->length : 0);
  UpdateSeek(0, 0);
  PlayIfAsked();
}

Routine CustomVideoPlayer::PlayCoroutine() {
  if (!initialized_) {
    playQueued_ = true;
    co_return;
  }
  if (!isPrepared()) {
    if (isStopped() && fadeIn > 0) {
      ShowTexture(nullptr);
      SetFadeValue(0);
    }
    state_ = PlayerState::LOADING;
    OnVideoLoading.Invoke(true);
    // Init can replace the decoder during the wait. The reference then turns null, and this
    // coroutine ends without touching the new one.
    const Ref<VideoPlayer> preparing = videoPlayer_.get();
    preparing->Prepare(address_);
    co_await WaitUntil([&] { return !preparing || preparing->isPrepared(); });
    if (!preparing) co_return;
    FollowDuration();
    // Back to STOP, so that the checks below treat this as a fresh start and fade in. Resuming
    // from a pause skips both branches.
    state_ = PlayerState::STOP;
    OnVideoLoading.Invoke(false);
  }
  if (isStopped() && fadeIn > 0) {
    StartVolumeFadeIn();
    StartRoutine(FadeIn(1, [this](float value) { SetFadeValue(value); }));
  } else if (isStopped()) {
    SetFadeValue(1);
  }

  co_await WaitForEndOfFrame();
  ReapplySound();
  videoPlayer_->Play();
  ShowTexture(videoPlayer_->texture);
  if (fullscreen_) fullscreen_->Refit(VideoFullscreen::Motion::AtOnce);
  state_ = PlayerState::PLAY;
  OnVideoPlay.Invoke();
  ControlsFadeOut();
}

Routine CustomVideoPlayer::PauseCoroutine() {
  co_await WaitForEndOfFrame();
  videoPlayer_->Pause();
  state_ = PlayerState::PAUSE;
  OnVideoPause.Invoke();
  ControlsFadeIn();
}

Routine CustomVideoPlayer::StopCoroutine() {
  co_await WaitForEndOfFrame();
  // The state changes before the fade, so isPlaying() is already false while picture and volume go
  // down.
  state_ = PlayerState::STOP;
  if (fadeOut > 0) {
    StartVolumeFadeOut();
    co_await FadeOut(1, [this](float value) { SetFadeValue(value); });
  }

  videoPlayer_->Pause();
  videoPlayer_->setTime(0);
  isSeeking_ = false;
  UpdateSeek(0, 0);
  // The volume fade-out leaves the volume at its low end, so the next playback would be quiet
  // without this.
  RestoreVolume();
  SetFadeValue(1);
  ShowTexture(thumbnail);
  state_ = PlayerState::STOP;
  OnVideoStop.Invoke();
  ControlsFadeIn();
}

void CustomVideoPlayer::Finish() {
  // The end can come without a fade having begun: after a seek past it, or in a file cut short.
  if (!loop() && (fadeOut <= 0 || isPlaying())) {
    state_ = PlayerState::STOP;
    OnVideoStop.Invoke();
    ShowTexture(thumbnail);
    isSeeking_ = false;
    SetFadeValue(1);
    ControlsFadeIn();
  }
  UpdateSeek(0, 0);
  OnVideoFinished.Invoke();
}

void CustomVideoPlayer::OnVideoPlayerErrorReceived() {
  // Ends a PlayCoroutine still waiting for the decoder to prepare. This has to come before Stop,
  // whose own coroutine would otherwise be ended too.
  StopAllRoutines();
  if (state_ == PlayerState::LOADING) OnVideoLoading.Invoke(false);
  Stop();
  OnErrorReceived.Invoke();
}

void CustomVideoPlayer::FollowDuration() {
  const bool isKnown = videoSource == VideoSource::VideoClip && videoClip && videoClip->length > 0;
  const double seconds = isKnown ? videoClip->length : videoPlayer_->length();
  // Runs on every frame for a playing address, so the duration event is raised only on a change.
  if (TimeSpan::FromSeconds(seconds) != duration()) SetDuration(seconds);
}

void CustomVideoPlayer::UpdateSeek(double absolute, double normalized) {
  // The remaining time is computed from the stored position, so that is set first.
  SetPosition(absolute, normalized);
  RaiseRemainingTime();
  if (!isSeeking_) RaiseMore(OnSeekChanged, static_cast<float>(normalized));
}

}  // namespace VostDigital::Libs::UIExtensions
