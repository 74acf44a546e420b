/*
 * Replaces video, sound and microphone with fakes that need no hardware. Prepare and each tick
 * post a job to the frame loop, so a player becomes ready or advances in a later frame, by the
 * time the clock has moved. Play starts the chain of ticks, which goes on while playback lasts.
 * What the player's code asks for stays in public fields.
 */
#pragma once

#include <optional>
#include <vector>

#include "device/media/media_devices.h"
#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"

namespace VostDigital {

// Ten seconds of 160 by 90, by the stepped clock. A source with "broken" in it fails.
class FakeVideoPlayer final : public VideoPlayer {
 public:
  std::string source;
  float loudness = 1;

  void Prepare(const std::string& from) override {
    source = from;
    Later([this] {
      prepared_ = source.find("broken") == std::string::npos;
      if (!prepared_) errorReceived.Invoke("broken");
    });
  }
  bool isPrepared() const override { return prepared_; }
  Vector2 size() const override { return prepared_ ? Vector2{160, 90} : Vector2{}; }
  double length() const override { return prepared_ ? 10 : 0; }
  float frameRate() const override { return prepared_ ? 25 : 0; }

  void Play() override {
    // A second Play while playing must not start another chain of ticks, or each frame's time
    // would be added twice.
    if (!std::exchange(playing_, true)) Tick(Clock::Current().Uptime());
  }
  void Pause() override { playing_ = false; }
  bool isPlaying() const override { return playing_; }
  double time() const override { return time_; }
  void setTime(double seconds) override { time_ = seconds; }
  void setLoudness(float to) override { loudness = to; }

 private:
  void Later(std::function<void()> job) {
    // The job holds a bare this, so the reference is checked first; a player destroyed before the
    // frame leaves a job that does nothing.
    Service<FrameLoop>().Post([alive = Ref<Object>(this), job] { alive ? job() : void(); });
  }

  void Tick(TimeSpan last) {
    const TimeSpan now = Clock::Current().Uptime();
    time_ += (now - last).totalSeconds();
    // From 9.99, a tick of 0.02 gives 10.01, which ends the video: the time returns to 0 and the
    // extra 0.01 is dropped.
    if (time_ >= length()) {
      time_ = 0;
      playing_ = isLooping;
      endReached.Invoke();
    }
    Later([this, now] { playing_ ? Tick(now) : void(); });
  }

  bool prepared_ = false, playing_ = false;
  double time_ = 0;
};

// There is no sound device.
class FakeMedia final : public MediaDevices {
 public:
  // The one made last.
  Ref<FakeVideoPlayer> video;
  // What the microphone hears; without it there is no microphone.
  std::optional<std::vector<float>> heard;
  // Where each sound was to begin.
  std::vector<double> soundStarts;

  std::unique_ptr<VideoPlayer> CreateVideoPlayer() override {
    auto player = std::make_unique<FakeVideoPlayer>();
    video = player.get();
    return player;
  }

  std::unique_ptr<Voice> Sound(std::shared_ptr<const AudioClip>, double from, float,
                               bool) override {
    soundStarts.push_back(from);
    return nullptr;
  }

  std::unique_ptr<Recording> Record(int, int frequency) override {
    struct Take final : Recording {
      AudioClip clip;
      AudioClip End() override { return clip; }
    };
    if (!heard) return nullptr;
    auto take = std::make_unique<Take>();
    // The samples are copied when recording starts, so a later change to heard does not reach this
    // take.
    take->clip = {.frequency = frequency, .samples = *heard};
    return take;
  }
};

}  // namespace VostDigital
