/*
 * Keeps the sound settings, position and duration that players share, and runs their fades. Each
 * setting goes through SetSound, which stores it, hands it to the derived player and raises its
 * event only if a device took it. A volume fade changes the real volume step by step, so the value
 * from before is set aside until the fade-in completes or RestoreVolume is called.
 */
#include "uiext/media/media_player.h"

#include "engine/reflection/reflect.h"
#include "foundation/scene/tween_utils.h"

namespace VostDigital::Libs::UIExtensions {

namespace {

// Serves both directions, since the curve decides the course: with a whole of 0.8, a curve value
// of 0.5 applies 0.4. A duration of 1500 becomes 1.5 seconds.
Routine FadeOver(double milliseconds, Curve curve, float whole, std::function<void(float)> apply) {
  return TavioStudio::TweenUtils::Sweep(
      static_cast<float>(milliseconds / 1000), std::move(curve),
      [whole, apply = std::move(apply)](float factor) { apply(Lerp(0, whole, factor)); });
}

}  // namespace

REFLECT(MediaPlayer) {
  REFLECT_FIELD(autoPlay);
  REFLECT_PROPERTY(mute, SetMute);
  REFLECT_PROPERTY(loop, SetLoop);
  REFLECT_PROPERTY(volume, SetVolume);
  REFLECT_FIELD(fadeIn);
  REFLECT_FIELD(fadeOut);
  REFLECT_FIELD(fadeInCurve);
  REFLECT_FIELD(fadeOutCurve);
  REFLECT_FIELD(OnMuteChanged);
  REFLECT_FIELD(OnLoopChanged);
  REFLECT_FIELD(OnVolumeChanged);
  REFLECT_FIELD(fireMoreEvents);
  REFLECT_FIELD(OnDurationChanged);
  REFLECT_FIELD(OnTimeChanged);
  REFLECT_FIELD(OnRemainingTimeChanged);
  REFLECT_FIELD(OnSeekChanged);
  REFLECT_OPERATION(Play);
  REFLECT_OPERATION(Pause);
  REFLECT_OPERATION(Stop);
  REFLECT_OPERATION(TogglePlayPause);
  REFLECT_OPERATION(TogglePlayStop);
  REFLECT_OPERATION(SetPlayPause);
  REFLECT_OPERATION(SetPlayStop);
  REFLECT_OPERATION(SetMute);
  REFLECT_OPERATION(SetLoop);
  REFLECT_OPERATION(SetVolume);
}

void MediaPlayer::ReapplySound() {
  SetMute(mute_);
  SetLoop(loop_);
  SetVolume(volume_);
}

void MediaPlayer::PlayIfAsked() {
  // The exchange comes first so that the queued wish is cleared even when autoPlay is set.
  if (std::exchange(playQueued_, false) || autoPlay) Play();
}

Routine MediaPlayer::FadeIn(float whole, std::function<void(float)> apply) const {
  return FadeOver(fadeIn, fadeInCurve, whole, std::move(apply));
}

Routine MediaPlayer::FadeOut(float whole, std::function<void(float)> apply) const {
  return FadeOver(fadeOut, fadeOutCurve, whole, std::move(apply));
}

void MediaPlayer::StartVolumeFadeIn() {
  volumeFade_.Stop();
  // Only the first of several overlapping fades saves the volume. If a fade from 0.8 is
  // interrupted at 0.3, 0.8 is still what comes back. FadeVolumeIn reads this value, so it must be
  // set before that starts.
  if (!unfadedVolume_) unfadedVolume_ = volume_;
  volumeFade_ = StartRoutine(FadeVolumeIn());
}

RoutineHandle MediaPlayer::StartVolumeFadeOut() {
  volumeFade_.Stop();
  if (!unfadedVolume_) unfadedVolume_ = volume_;
  // Falls from the present volume, not the saved one, so interrupting a fade-in causes no jump
  // upwards.
  return volumeFade_ = StartRoutine(FadeOut(volume_, [this](float value) { SetVolume(value); }));
}

void MediaPlayer::RestoreVolume() {
  volumeFade_.Stop();
  // With no fade pending, this sets the volume to itself, which still raises the event.
  SetVolume(std::exchange(unfadedVolume_, std::nullopt).value_or(volume_));
}

RoutineHandle MediaPlayer::StartIfActive(Routine routine) {
  return isActiveAndEnabled() ? StartRoutine(std::move(routine)) : RoutineHandle();
}

void MediaPlayer::SetDuration(double seconds) {
  duration_ = TimeSpan::FromSeconds(seconds);
  RaiseMore(OnDurationChanged, duration_);
}

void MediaPlayer::SetPosition(double absolute, double normalized) {
  positionAbsolute_ = TimeSpan::FromSeconds(absolute);
  positionNormalized_ = normalized;
  RaiseMore(OnTimeChanged, positionAbsolute_);
}

void MediaPlayer::RaiseRemainingTime() const {
  // A position past the end gives zero, not a negative time.
  RaiseMore(OnRemainingTimeChanged, std::max(duration_ - positionAbsolute_, TimeSpan{}));
}

Routine MediaPlayer::FadeVolumeIn() {
  co_await FadeIn(*unfadedVolume_, [this](float value) { SetVolume(value); });
  unfadedVolume_.reset();
}

}  // namespace VostDigital::Libs::UIExtensions
