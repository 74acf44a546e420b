/*
 * Plays a clip through one audio source and steers it by a state that Update checks. Play, Pause
 * and Stop start routines, so the state and the events follow later, after any delay or wait for
 * the end of the frame. A clip must pass through InitWithClip before it can play; until then Play
 * just leaves a request. Update reports the position, drives a running recording and notices the
 * end of the sound.
 */
#include "uiext/media/custom_audio_player.h"

#include "engine/reflection/reflect.h"

namespace VostDigital::Libs::UIExtensions {

REFLECT(CustomAudioPlayer) {
  REFLECT_PROPERTY(audioClip, setAudioClip);
  REFLECT_FIELD(recorderHasPriority);
  REFLECT_FIELD(recorderUID);
  REFLECT_FIELD(recorderMaxTime);
  REFLECT_FIELD(playDelay);
  REFLECT_FIELD(stopDelay);
  REFLECT_FIELD(OnAudioPlay);
  REFLECT_FIELD(OnAudioPause);
  REFLECT_FIELD(OnAudioStop);
  REFLECT_FIELD(OnAudioFinished);
  REFLECT_FIELD(OnBeginRecord);
  REFLECT_FIELD(OnEndRecord);
  REFLECT_FIELD(OnDefaultAudioLoaded);
  REFLECT_FIELD(OnRecordedAudioLoaded);
  REFLECT_OVERLOAD(PlayOneShot, const std::shared_ptr<AudioClip>&);
  REFLECT_OPERATION(SetDefaultAudio);
  REFLECT_OPERATION(SetRecordedAudio);
  REFLECT_OPERATION(StartRecording);
  REFLECT_OPERATION(StopRecording);
  REFLECT_OPERATION(DeleteWav);
}

void CustomAudioPlayer::setAudioClip(std::shared_ptr<AudioClip> clip) {
  // A take that was loaded before the page's clip arrived stays ready to play.
  const bool holdsTake = audioSource_.clip() && audioSource_.clip() != audioClip_;
  // A new clip makes Play wait until SetDefaultAudio has taken it up. Null or the same clip leaves
  // the player ready.
  if (clip && clip != audioClip_ && !holdsTake) initialized_ = false;
  audioClip_ = std::move(clip);
}

void CustomAudioPlayer::Play() {
  if (!isPlaying()) StartIfActive(PlayCoroutine());
}

void CustomAudioPlayer::Pause() {
  if (isPlaying()) StartIfActive(PauseCoroutine());
}

void CustomAudioPlayer::Stop() {
  if (!isStopped()) StartIfActive(StopCoroutine(stopDelay));
}

void CustomAudioPlayer::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  audioSource_.PlayOneShot(clip, volumeScale);
}

bool CustomAudioPlayer::ApplySound() {
  audioSource_.setMute(mute());
  audioSource_.setLoop(loop());
  audioSource_.setVolume(volume());
  return isAwake();
}

void CustomAudioPlayer::Update() {
  const float length = audioSource_.clip() ? audioSource_.clip()->length() : 0;
  const bool sounding = audioSource_.isPlaying();
  if (sounding) UpdateSeek(time(), time() / length);
  if (state_ == PlayerState::RECORD) FollowRecording();
  if (!isPlaying()) return;

  // The fade has to start before the end: with a length of 10 seconds and a fadeOut of 2000 it
  // starts at 8.
  if (fadeOut > 0 && !loop() && (!sounding || time() >= length - fadeOut / 1000)) {
    // Set before the routine starts, so that the next Update does not start a second one.
    state_ = PlayerState::STOP;
    StartRoutine(StopCoroutine(0));
  } else if (fadeOut <= 0 && !sounding) {
    ComeToStop();
    OnAudioFinished.Invoke();
  }
}

// Stops at once, without delay or fade. A running recording is ended and kept as a take, not
// dropped.
void CustomAudioPlayer::OnDisable() {
  audioSource_.Stop();
  if (isVolumeFaded()) RestoreVolume();
  if (isStopped()) return;
  StopRecording();
  ComeToStop();
}

Routine CustomAudioPlayer::InitCoroutine() {
  co_await WaitUntil([this] { return audioClip_ != nullptr; });
  InitWithClip(audioClip_);
  RaiseMore(OnDefaultAudioLoaded);
  PlayIfAsked();
}

void CustomAudioPlayer::InitWithClip(std::shared_ptr<AudioClip> clip) {
  Stop();
  // Read before the clip is moved into the source.
  const float length = clip->length();
  audioSource_.setClip(std::move(clip));
  initialized_ = true;
  SetDuration(length);
  UpdateSeek(0, 0);
}

Routine CustomAudioPlayer::PlayCoroutine() {
  if (!initialized_) {
    // InitCoroutine ends with PlayIfAsked, which comes back to this request.
    playQueued_ = true;
    co_return;
  }
  // The delay and the fade belong to a start from the beginning. Going on after a pause skips
  // both.
  if (isStopped()) {
    if (playDelay > 0) co_await WaitForSeconds(playDelay / 1000);
    if (fadeIn > 0) StartVolumeFadeIn();
  }
  recording_.reset();
  // StartRecordingCoroutine announces recorderMaxTime as the duration, so the clip's own length is
  // set again.
  SetDuration(audioSource_.clip()->length());
  audioSource_.Play();
  state_ = PlayerState::PLAY;
  OnAudioPlay.Invoke();
}

Routine CustomAudioPlayer::PauseCoroutine() {
  co_await WaitForEndOfFrame();
  audioSource_.Pause();
  state_ = PlayerState::PAUSE;
  OnAudioPause.Invoke();
}

Routine CustomAudioPlayer::StopCoroutine(double delayMilliseconds) {
  if (delayMilliseconds > 0) {
    co_await WaitForSeconds(delayMilliseconds / 1000);
  } else {
    co_await WaitForEndOfFrame();
  }
  // A recording that this cuts off is dropped, and must not keep the microphone open.
  recording_.reset();
  state_ = PlayerState::STOP;
  // The state is already STOP during the fade, which keeps Update from taking the end of the sound
  // for a finish of its own.
  if (fadeOut > 0) co_await StartVolumeFadeOut();

  audioSource_.Stop();
  UpdateSeek(0, 0);
  // The volume comes back after the source has stopped, so that the return is not heard.
  RestoreVolume();
  // Done again because the fade takes time, and the recording or the state may have changed
  // meanwhile.
  recording_.reset();
  state_ = PlayerState::STOP;
  OnAudioStop.Invoke();
}

void CustomAudioPlayer::UpdateSeek(double absolute, double normalized) {
  SetPosition(absolute, normalized);
  RaiseMore(OnSeekChanged, static_cast<float>(normalized));
  RaiseRemainingTime();
}

void CustomAudioPlayer::ComeToStop() {
  state_ = PlayerState::STOP;
  UpdateSeek(0, 0);
  OnAudioStop.Invoke();
}

}  // namespace VostDigital::Libs::UIExtensions
