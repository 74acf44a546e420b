#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "device/media/media_devices.h"
#include "engine/values/time_span.h"

namespace VostDigital {

// Plays a clip. Its position follows the runtime's clock, so it behaves the same whether or not a
// sound device is there to be heard.
class AudioSource {
 public:
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Stops it.
  void setClip(std::shared_ptr<AudioClip> clip);
  void setMute(bool mute);
  void setVolume(float volume);
  void setLoop(bool loop);

  // From where it was paused, else from the beginning.
  void Play();
  void Pause();
  void Stop();
  // Over whatever else is playing.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale);

  bool isPlaying() const;
  // Seconds; 0 once it has ended.
  float time() const;
  int timeSamples() const;

 private:
  struct OneShot {
    std::unique_ptr<Voice> voice;
    TimeSpan end;
  };

  float loudness() const { return mute_ ? 0 : volume_; }
  // Not limited to the clip.
  double PlayedSeconds() const;

  std::shared_ptr<AudioClip> clip_;
  bool mute_ = false, loop_ = false;
  float volume_ = 1;
  double position_ = 0;
  // When it was at position_; none unless it is playing or has played to its end.
  std::optional<TimeSpan> since_;
  // Kept after the end, since the device is a little behind the clock.
  std::unique_ptr<Voice> voice_;
  std::vector<OneShot> oneShots_;
};

}  // namespace VostDigital
