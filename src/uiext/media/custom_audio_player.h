#pragma once

#include <memory>
#include <string>

#include "device/media/audio_source.h"
#include "engine/values/date_time.h"
#include "uiext/media/media_player.h"
#include "uiext/media/wav.h"

namespace VostDigital::Libs::UIExtensions {

// Plays one sound, its default clip or the learner's take, and records that take.
class CustomAudioPlayer : public MediaPlayer {
  REFLECTED(CustomAudioPlayer, MediaPlayer)

 public:
  enum class PlayerState { STOP, PLAY, PAUSE, RECORD };
  using WavFileUtil = UIExtensions::WavFileUtil;

  // It starts with the saved take, if there is one.
  bool recorderHasPriority = false;
  // Names the take's file.
  std::string recorderUID;
  // Seconds.
  int recorderMaxTime = 30;
  // Milliseconds; 0 or less is none.
  double playDelay = -1, stopDelay = -1;

  // OnAudioFinished follows OnAudioStop when the sound ended by itself, without a fade.
  Event<> OnAudioPlay, OnAudioPause, OnAudioStop, OnAudioFinished, OnBeginRecord, OnEndRecord;
  // Only with fireMoreEvents.
  Event<> OnDefaultAudioLoaded, OnRecordedAudioLoaded;

  const std::shared_ptr<AudioClip>& audioClip() const { return audioClip_; }
  // Any clip after the first is taken up by SetDefaultAudio.
  void setAudioClip(std::shared_ptr<AudioClip> clip);

  PlayerState state() const { return state_; }
  bool isPlaying() const override { return state_ == PlayerState::PLAY; }
  bool isPaused() const { return state_ == PlayerState::PAUSE; }
  bool isStopped() const { return state_ == PlayerState::STOP; }
  const AudioSource& audioSource() const { return audioSource_; }
  float time() const { return audioSource_.time(); }
  int timeSamples() const { return audioSource_.timeSamples(); }

  void Play() override;
  void Pause() override;
  void Stop() override;
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip) { PlayOneShot(clip, 1); }
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale);
  void SetDefaultAudio() { StartIfActive(InitCoroutine()); }

  // Falls back to the default clip when there is no take to load.
  void SetRecordedAudio() { StartIfActive(LoadWavCoroutine()); }
  void StartRecording() { StartIfActive(StartRecordingCoroutine()); }
  // Saves the take and makes it the sound to play.
  void StopRecording();
  // False without a recorderUID, or when the file stays.
  bool DeleteWav();

 protected:
  bool ApplySound() override;
  void Awake() override { ReapplySound(); }
  void Start() override { recorderHasPriority ? SetRecordedAudio() : SetDefaultAudio(); }
  void Update() override;
  void OnDisable() override;

 private:
  Routine InitCoroutine();
  void InitWithClip(std::shared_ptr<AudioClip> clip);
  Routine PlayCoroutine();
  Routine PauseCoroutine();
  Routine StopCoroutine(double delayMilliseconds);
  void UpdateSeek(double absolute, double normalized);
  void ComeToStop();

  Routine StartRecordingCoroutine();
  Routine LoadWavCoroutine();
  void FollowRecording();
  double RecordedSeconds() const;
  bool SaveWav(const AudioClip& take) const;
  std::string GetPersistentFilePath() const;

  std::shared_ptr<AudioClip> audioClip_;
  PlayerState state_ = PlayerState::STOP;
  AudioSource audioSource_;
  std::unique_ptr<Recording> recording_;
  DateTime recorderTimeStart_;
};

}  // namespace VostDigital::Libs::UIExtensions
