#pragma once

#include <functional>
#include <memory>

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include "device/media/media_devices.h"

namespace VostDigital {

class DesktopVideoPlayer final : public VideoPlayer {
 public:
  DesktopVideoPlayer();
  ~DesktopVideoPlayer() override;

  void Prepare(const std::string& source) override;
  bool isPrepared() const override { return prepared_; }
  Vector2 size() const override;
  double length() const override { return static_cast<double>(player_.duration()) / 1000; }
  float frameRate() const override;

  void Play() override;
  void Pause() override;
  bool isPlaying() const override { return playing_; }
  double time() const override { return static_cast<double>(player_.position()) / 1000; }
  void setTime(double seconds) override;
  void setLoudness(float loudness) override;

 private:
  // Runs `job` in the next frame, unless this player is gone by then.
  void Later(std::function<void()> job);
  void FollowStatus(QMediaPlayer::MediaStatus status);
  void FollowPosition(qint64 position);
  void End();
  void Fail(const std::string& message);
  void ShowNewestFrame();

  QVideoSink sink_;
  // None without a sound device: Qt crashes on an output that has none.
  std::unique_ptr<QAudioOutput> output_;
  QMediaPlayer player_;
  QVideoFrame newest_;
  bool prepared_ = false, playing_ = false, failed_ = false;
  // Runs out when the position has stood still at the end of a playing video.
  QTimer stall_;
};

}  // namespace VostDigital
