#pragma once

#include <functional>
#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/values/curve.h"
#include "engine/values/time_span.h"

namespace VostDigital::Libs::UIExtensions {

// What the video and the audio player share: sound settings, fades, position and the transport's
// shorthands.
class MediaPlayer : public Component {
  REFLECTED(MediaPlayer, Component)

 public:
  using DynamicBoolEvent = Event<bool>;
  using DynamicFloatEvent = Event<float>;
  using DynamicTimeSpanEvent = Event<TimeSpan>;

  bool autoPlay = false;
  // Milliseconds; 0 or less is no fade.
  double fadeIn = -1, fadeOut = -1;
  Curve fadeInCurve = Curve::EaseInOut(0, 0, 1, 1), fadeOutCurve = Curve::EaseInOut(0, 1, 1, 0);

  DynamicBoolEvent OnMuteChanged, OnLoopChanged;
  // Also at every step of a fade.
  DynamicFloatEvent OnVolumeChanged;
  // The events below are raised only with this.
  bool fireMoreEvents = false;
  DynamicTimeSpanEvent OnDurationChanged, OnTimeChanged, OnRemainingTimeChanged;
  DynamicFloatEvent OnSeekChanged;

  // Before it is initialised, the wish is kept until it is.
  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void Stop() = 0;
  virtual bool isPlaying() const = 0;
  void TogglePlayPause() { SetPlayPause(!isPlaying()); }
  void TogglePlayStop() { SetPlayStop(!isPlaying()); }
  void SetPlayPause(bool shouldPlay) { shouldPlay ? Play() : Pause(); }
  void SetPlayStop(bool shouldPlay) { shouldPlay ? Play() : Stop(); }

  bool mute() const { return mute_; }
  bool loop() const { return loop_; }
  float volume() const { return volume_; }
  void SetMute(bool mute) { SetSound(mute_, mute, OnMuteChanged); }
  void SetLoop(bool loop) { SetSound(loop_, loop, OnLoopChanged); }
  void SetVolume(float volume) { SetSound(volume_, volume, OnVolumeChanged); }

  TimeSpan duration() const { return duration_; }
  TimeSpan positionAbsolute() const { return positionAbsolute_; }
  double positionNormalized() const { return positionNormalized_; }

 protected:
  // Hands the three settings to the device. False while there is none yet: no event follows then.
  virtual bool ApplySound() = 0;
  virtual void AfterSoundChanged() {}
  // Sets all three to what they are, with their events.
  void ReapplySound();
  // For the end of the initialisation.
  void PlayIfAsked();

  // Both multiply a value's whole by their curve, from the first step on.
  Routine FadeIn(float whole, std::function<void(float)> apply) const;
  Routine FadeOut(float whole, std::function<void(float)> apply) const;
  void StartVolumeFadeIn();
  // Leaves the volume down until RestoreVolume.
  RoutineHandle StartVolumeFadeOut();
  // Ends a fade of the volume, and sets it to what it was before that.
  void RestoreVolume();
  bool isVolumeFaded() const { return unfadedVolume_.has_value(); }
  // StartRoutine, but nothing on a player that has been switched off.
  RoutineHandle StartIfActive(Routine routine);

  void SetDuration(double seconds);
  void SetPosition(double absolute, double normalized);
  void RaiseRemainingTime() const;
  template <class... Arguments>
  void RaiseMore(const Event<Arguments...>& event, Arguments... arguments) const {
    if (fireMoreEvents) event.Invoke(arguments...);
  }

  bool initialized_ = false, playQueued_ = false;

 private:
  template <class T>
  void SetSound(T& setting, T value, const Event<T>& changed) {
    setting = value;
    if (!ApplySound()) return;
    changed.Invoke(value);
    AfterSoundChanged();
  }

  Routine FadeVolumeIn();

  bool mute_ = false, loop_ = false;
  float volume_ = 1;
  // While a fade has the volume. A fade that is cut short must not leave the player quiet.
  std::optional<float> unfadedVolume_;
  RoutineHandle volumeFade_;
  TimeSpan duration_, positionAbsolute_;
  double positionNormalized_ = 0;
};

}  // namespace VostDigital::Libs::UIExtensions
