#include "device/internal/desktop_video_player.h"

#include <QAudioDevice>
#include <QImage>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QUrl>

#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"

namespace VostDigital {

DesktopVideoPlayer::DesktopVideoPlayer() {
  player_.setVideoSink(&sink_);
  if (!QMediaDevices::defaultAudioOutput().isNull()) {
    output_ = std::make_unique<QAudioOutput>();
    player_.setAudioOutput(output_.get());
  }

  QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                   [this](auto status) { Later([this, status] { FollowStatus(status); }); });
  QObject::connect(
      &player_, &QMediaPlayer::errorOccurred, &player_,
      [this](auto, const QString& why) { Later([this, why] { Fail(why.toStdString()); }); });
  QObject::connect(&player_, &QMediaPlayer::positionChanged, &player_,
                   [this](qint64 position) { FollowPosition(position); });
  QObject::connect(&player_, &QMediaPlayer::playbackStateChanged, &stall_, &QTimer::stop);
  // GStreamer, after a seek back from the end, now and then plays the stream to its end again and
  // never says so: the position stays at the end and the status does not change. A second spent
  // there counts as the end.
  stall_.setSingleShot(true);
  stall_.setInterval(1000);
  QObject::connect(&stall_, &QTimer::timeout, &player_, [this] {
    Later([this] {
      if (playing_ && player_.playbackState() == QMediaPlayer::PlayingState &&
          player_.mediaStatus() != QMediaPlayer::EndOfMedia)
        End();
    });
  });
  // Frames come from the decoder's thread. Of several that arrive together, the last is shown. Qt
  // also sends empty ones, on a seek or an end: one of those would hide a picture not yet shown.
  QObject::connect(&sink_, &QVideoSink::videoFrameChanged, &player_,
                   [this](const QVideoFrame& frame) {
                     if (frame.isValid() && !std::exchange(newest_, frame).isValid())
                       Later([this] { ShowNewestFrame(); });
                   });
}

DesktopVideoPlayer::~DesktopVideoPlayer() {
  player_.disconnect();
  sink_.disconnect();
  player_.stop();
}

void DesktopVideoPlayer::Prepare(const std::string& source) {
  prepared_ = playing_ = failed_ = false;
  const QString text = QString::fromStdString(source);
  // Qt ignores a source that it has already, and a file that failed may be there by now.
  player_.setSource({});
  player_.setSource(text.startsWith(u'/') ? QUrl::fromLocalFile(text) : QUrl(text));
  if (source.empty()) Later([this] { Fail("There is no video."); });
}

Vector2 DesktopVideoPlayer::size() const {
  // A video filmed upright states its size before it is turned.
  const QSize size = texture->width() > 1
                         ? texture->image().size()
                         : player_.metaData().value(QMediaMetaData::Resolution).toSize();
  if (!prepared_ || size.isEmpty()) return {};
  return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

float DesktopVideoPlayer::frameRate() const {
  constexpr float kUsualRate = 30;
  const auto tracks = player_.videoTracks();
  const float rate =
      tracks.isEmpty() ? 0 : tracks.first().value(QMediaMetaData::VideoFrameRate).toFloat();
  return !prepared_ ? 0 : std::isnormal(rate) && rate > 0 ? rate : kUsualRate;
}

void DesktopVideoPlayer::Play() {
  playing_ = prepared_;
  if (prepared_) player_.play();
}

void DesktopVideoPlayer::Pause() {
  if (std::exchange(playing_, false)) player_.pause();
}

void DesktopVideoPlayer::setTime(double seconds) {
  if (prepared_) player_.setPosition(std::llround(std::clamp(seconds, 0.0, length()) * 1000));
}

void DesktopVideoPlayer::setLoudness(float loudness) {
  if (output_) output_->setVolume(loudness);
}

void DesktopVideoPlayer::Later(std::function<void()> job) {
  Service<FrameLoop>().Post([alive = Ref<Object>(this), job = std::move(job)] {
    if (alive) job();
  });
}

void DesktopVideoPlayer::FollowStatus(QMediaPlayer::MediaStatus status) {
  const bool loaded = status == QMediaPlayer::LoadedMedia;
  if (loaded && !failed_) prepared_ = true;
  // Qt loads a file whose head is cut short, and would then play it for ever.
  if (status == QMediaPlayer::InvalidMedia || (loaded && size() == Vector2{})) {
    Fail("The video cannot be decoded.");
  }
  if (status == QMediaPlayer::EndOfMedia && playing_) End();
}

void DesktopVideoPlayer::FollowPosition(qint64 position) {
  Service<FrameLoop>().RequestFrame();
  // Qt reports the position of a playing video ten times a second, but only when it has moved.
  constexpr qint64 kNearTheEnd = 200;
  const qint64 length = player_.duration();
  if (length > 0 && position >= length - kNearTheEnd) {
    stall_.start();
  } else {
    stall_.stop();
  }
}

void DesktopVideoPlayer::End() {
  stall_.stop();
  playing_ = false;
  // A loop seeks back rather than stopping, which takes Qt's status off EndOfMedia at once: Qt
  // reports only a change of status, and after a stop it can still be EndOfMedia at the next end.
  if (isLooping) {
    player_.setPosition(0);
    Play();
  } else {
    player_.stop();
  }
  endReached.Invoke();
}

void DesktopVideoPlayer::Fail(const std::string& message) {
  prepared_ = playing_ = false;
  if (!std::exchange(failed_, true)) errorReceived.Invoke(message);
}

void DesktopVideoPlayer::ShowNewestFrame() {
  QImage image = std::exchange(newest_, {}).toImage();
  if (!image.isNull()) texture->setImage(std::move(image));
}

}  // namespace VostDigital
