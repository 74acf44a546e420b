#include "device/internal/desktop_media.h"

#include <algorithm>
#include <cstring>

#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>

#include "device/internal/desktop_video_player.h"

namespace VostDigital {

namespace {

QAudioFormat FloatFormat(int frequency, int channels) {
  QAudioFormat format;
  format.setSampleRate(frequency);
  format.setChannelCount(channels);
  format.setSampleFormat(QAudioFormat::Float);
  return format;
}

// The sound device reads the clip from it.
class ClipVoice final : public Voice, QIODevice {
 public:
  ClipVoice(std::shared_ptr<const AudioClip> clip, double fromSeconds, float loudness, bool looping)
      : clip_(std::move(clip)),
        next_(static_cast<std::size_t>(fromSeconds * clip_->frequency) * clip_->channels),
        looping_(looping),
        sink_(FloatFormat(clip_->frequency, clip_->channels)) {
    open(ReadOnly | Unbuffered);
    sink_.setVolume(loudness);
    sink_.start(this);
  }
  // Stopping would first play what is buffered, and make the frame wait for it.
  ~ClipVoice() override { sink_.reset(); }

  void setLoudness(float loudness) override { sink_.setVolume(loudness); }
  void setLooping(bool looping) override { looping_ = looping; }

 private:
  bool isSequential() const override { return true; }
  qint64 writeData(const char*, qint64) override { return -1; }

  qint64 readData(char* out, qint64 room) override {
    const std::vector<float>& samples = clip_->samples;
    if (next_ >= samples.size()) next_ = looping_ ? 0 : samples.size();
    const std::size_t frames = static_cast<std::size_t>(room) / sizeof(float) / clip_->channels;
    const std::size_t count = std::min(frames * clip_->channels, samples.size() - next_);
    std::memcpy(out, samples.data() + next_, count * sizeof(float));
    next_ += count;
    return static_cast<qint64>(count) * static_cast<qint64>(sizeof(float));
  }

  std::shared_ptr<const AudioClip> clip_;
  std::size_t next_;
  bool looping_;
  QAudioSink sink_;
};

class MicrophoneRecording final : public Recording {
 public:
  MicrophoneRecording(int seconds, int frequency)
      : mostBytes_(static_cast<qsizetype>(sizeof(float)) * frequency * std::max(seconds, 0)),
        source_(FloatFormat(frequency, 1)),
        input_(source_.start()) {
    if (input_) QObject::connect(input_, &QIODevice::readyRead, &source_, [this] { Drain(); });
  }

  bool hasStarted() const { return input_ && source_.error() == QAudio::NoError; }

  AudioClip End() override {
    Drain();
    source_.stop();
    input_ = nullptr;
    AudioClip clip{.frequency = source_.format().sampleRate()};
    clip.samples.resize(bytes_.size() / sizeof(float));
    std::copy_n(bytes_.constData(), clip.samples.size() * sizeof(float),
                reinterpret_cast<char*>(clip.samples.data()));
    return clip;
  }

 private:
  void Drain() {
    if (input_) bytes_ += input_->readAll().left(mostBytes_ - bytes_.size());
  }

  qsizetype mostBytes_;
  QByteArray bytes_;
  QAudioSource source_;
  QIODevice* input_;
};

}  // namespace

DesktopMedia::DesktopMedia() {
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

std::unique_ptr<VideoPlayer> DesktopMedia::CreateVideoPlayer() {
  return std::make_unique<DesktopVideoPlayer>();
}

std::unique_ptr<Voice> DesktopMedia::Sound(std::shared_ptr<const AudioClip> clip,
                                           double fromSeconds, float loudness, bool looping) {
  if (clip->length() <= 0 || QMediaDevices::defaultAudioOutput().isNull()) return nullptr;
  return std::make_unique<ClipVoice>(std::move(clip), fromSeconds, loudness, looping);
}

std::unique_ptr<Recording> DesktopMedia::Record(int seconds, int frequency) {
  if (QMediaDevices::defaultAudioInput().isNull()) return nullptr;
  auto recording = std::make_unique<MicrophoneRecording>(seconds, frequency);
  return recording->hasStarted() ? std::move(recording) : nullptr;
}

}  // namespace VostDigital
