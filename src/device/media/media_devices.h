#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/graphics/texture.h"
#include "engine/media/clips.h"

namespace VostDigital {

// One video. It tells of changes inside a frame, and destroying it frees the decoder.
class VideoPlayer : public Object {
 public:
  bool isLooping = false;
  // Raised in place of becoming prepared, or while it plays.
  Event<const std::string&> errorReceived;
  // At the end of every pass.
  Event<> endReached;

  // Shows each picture as it comes.
  const std::shared_ptr<Texture> texture = std::make_shared<Texture>(1, 1);

  // `source` is a path or an address.
  virtual void Prepare(const std::string& source) = 0;
  virtual bool isPrepared() const = 0;
  // These three are 0 until it is prepared. Times are seconds.
  virtual Vector2 size() const = 0;
  virtual double length() const = 0;
  virtual float frameRate() const = 0;

  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual bool isPlaying() const = 0;
  virtual double time() const = 0;
  virtual void setTime(double seconds) = 0;
  // 0..1.
  virtual void setLoudness(float loudness) = 0;
};

// A sound that is being heard. Destroying it silences it.
class Voice {
 public:
  virtual ~Voice() = default;
  virtual void setLoudness(float loudness) = 0;
  virtual void setLooping(bool looping) = 0;
};

// A recording under way. Destroying it lets the microphone go.
class Recording {
 public:
  virtual ~Recording() = default;
  // Ends it. What the microphone has not yet delivered is missing.
  virtual AudioClip End() = 0;
};

class MediaDevices {
 public:
  virtual ~MediaDevices() = default;

  // Without a sound device it plays in silence.
  virtual std::unique_ptr<VideoPlayer> CreateVideoPlayer() = 0;
  // Null without a sound device.
  virtual std::unique_ptr<Voice> Sound(std::shared_ptr<const AudioClip> clip, double fromSeconds,
                                       float loudness, bool looping) = 0;
  // One channel, for at most that long. Null without a microphone.
  virtual std::unique_ptr<Recording> Record(int seconds, int frequency) = 0;
};

}  // namespace VostDigital
