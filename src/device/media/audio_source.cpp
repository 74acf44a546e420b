/*
 * Plays one main clip and any number of one-shots over it. The main position is never asked of the
 * device: it is position_ plus the clock time since since_, wrapped at the clip's length. Voices
 * only make the sound and may be null.
 */
#include "device/media/audio_source.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"

namespace VostDigital {

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  if (voice_) voice_->setLoudness(loudness());
}

void AudioSource::setVolume(float volume) {
  volume_ = Clamp01(volume);
  if (voice_) voice_->setLoudness(loudness());
}

void AudioSource::setLoop(bool loop) {
  if (loop == loop_) return;
  // Starts counting afresh from the wrapped position. A 10-second clip looped for 23 seconds is at
  // 3; without this, ending the loop would count 23 seconds as past the end and stop it.
  if (isPlaying()) {
    position_ = time();
    since_ = Clock::Current().Uptime();
  } else if (since_) {
    // A clip that has ended would otherwise count as playing again once it loops.
    Stop();
  }
  loop_ = loop;
  if (voice_) voice_->setLooping(loop);
}

void AudioSource::Play() {
  // Only a paused source has a position and no since_, so it resumes; one that is playing or has
  // ended starts over at 0.
  if (since_) Stop();
  if (!clip_) return;
  voice_ = Service<MediaDevices>().Sound(clip_, position_, loudness(), loop_);
  since_ = Clock::Current().Uptime();
  Service<FrameLoop>().RequestFrame();
}

void AudioSource::Pause() {
  // Read before Stop, which resets it.
  const float position = time();
  Stop();
  position_ = position;
}

void AudioSource::Stop() {
  voice_.reset();
  since_.reset();
  position_ = 0;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (!clip) return;
  constexpr double kDeviceLagSeconds = 1;
  const TimeSpan now = Clock::Current().Uptime();
  // Finished shots are dropped only when the next one starts.
  std::erase_if(oneShots_, [now](const OneShot& shot) { return shot.end < now; });
  oneShots_.push_back(
      {Service<MediaDevices>().Sound(clip, 0, Clamp01(loudness() * volumeScale), false),
       now + TimeSpan::FromSeconds(clip->length() + kDeviceLagSeconds)});
}

bool AudioSource::isPlaying() const {
  // since_ is set only with a clip, and setClip clears it, so clip_ is not null here. An empty
  // clip never plays, which also keeps fmod from dividing by 0.
  if (!since_ || clip_->length() <= 0) return false;
  return loop_ || PlayedSeconds() < clip_->length();
}

float AudioSource::time() const {
  if (!since_) return static_cast<float>(position_);
  if (!isPlaying()) return 0;
  // Whoever follows a playing sound needs the next frame too.
  Service<FrameLoop>().NoteTimeRead();
  return static_cast<float>(std::fmod(PlayedSeconds(), clip_->length()));
}

int AudioSource::timeSamples() const {
  return clip_ ? static_cast<int>(static_cast<double>(time()) * clip_->frequency) : 0;
}

double AudioSource::PlayedSeconds() const {
  return position_ + (Clock::Current().Uptime() - *since_).totalSeconds();
}

}  // namespace VostDigital
