/*
 * Decodes a sound held in memory into float samples with libsndfile. DecodeAudio wraps the bytes
 * in a MemoryFile, whose static functions serve as the library's file callbacks, and compares the
 * format found with the type asked for. It then reads one chunk per frame until a short read marks
 * the end.
 */
#include "device/audio_decoder.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include <QByteArray>

#include <sndfile.h>

// Not QAudioDecoder: in Qt 6.4 it never ends on a file that holds no sound, and leaks.

namespace VostDigital {
namespace {

// Some milliseconds of work for an MP3.
constexpr sf_count_t kSamplesPerFrame = 1 << 19;

struct MemoryFile {
  std::string_view bytes;
  sf_count_t position = 0;

  static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
  static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
  static sf_count_t Tell(void* self) { return Of(self).position; }

  // The offset is clamped so that the position stays between 0 and the length. With 100 bytes and
  // the position at 90, a step of 20 from SEEK_CUR is cut to 10 and ends at 100.
  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t base = whence == SEEK_CUR ? Tell(self) : whence == SEEK_END ? Length(self) : 0;
    return Of(self).position = base + std::clamp(offset, -base, Length(self) - base);
  }

  // string_view::copy throws for a start beyond the end. Seek's clamping rules that out, and at
  // the very end this reads 0 bytes.
  static sf_count_t Read(void* target, sf_count_t count, void* self) {
    const auto read =
        static_cast<sf_count_t>(Of(self).bytes.copy(static_cast<char*>(target), count, Tell(self)));
    Of(self).position += read;
    return read;
  }
};

AudioType TypeOfFormat(int format) {
  // The mask drops the sample encoding and byte order, leaving only the container.
  switch (format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX:
      return AudioType::Wav;
    case SF_FORMAT_MPEG:
      return AudioType::Mpeg;
    case SF_FORMAT_OGG:
      return AudioType::OggVorbis;
    case SF_FORMAT_AIFF:
      return AudioType::Aiff;
    default:
      return AudioType::Unknown;
  }
}

}  // namespace

AudioType AudioTypeOf(std::string_view contentType) {
  const QByteArray type = QByteArrayView(contentType).toByteArray().toLower();
  if (type == "audio/wav") return AudioType::Wav;
  if (type == "audio/mpeg") return AudioType::Mpeg;
  if (type == "audio/ogg") return AudioType::OggVorbis;
  if (type == "audio/x-aiff") return AudioType::Aiff;
  return AudioType::Unknown;
}

Task<std::shared_ptr<AudioClip>> DecodeAudio(AudioType type, std::string_view bytes) {
  MemoryFile source{bytes};
  // The null entry is the write callback, which SFM_READ does not need.
  SF_VIRTUAL_IO access{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr,
                       MemoryFile::Tell};
  SF_INFO info{};
  // Declared after `source` and `access`, so sf_close runs while both still exist.
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
      sf_open_virtual(&access, SFM_READ, &info, &source), sf_close);
  if (!file) throw std::runtime_error("The file is not a sound.");
  if (type != AudioType::Unknown && type != TypeOfFormat(info.format)) {
    throw std::runtime_error("The sound is not of the type that it is said to be.");
  }

  auto clip = std::make_shared<AudioClip>(
      AudioClip{.frequency = info.samplerate, .channels = info.channels});
  // The length in the header is not trusted.
  std::vector<float> chunk(kSamplesPerFrame - kSamplesPerFrame % info.channels);
  // The chunk holds whole sample frames, as sf_read_float demands: for 6 channels, 524288 is cut
  // to 524286. The samples are added before the test, so a last partial chunk is kept. A sound
  // that fills its chunks exactly takes one more read, of 0 samples.
  while (true) {
    const sf_count_t count = sf_read_float(file.get(), chunk.data(), std::ssize(chunk));
    clip->samples.insert(clip->samples.end(), chunk.begin(), chunk.begin() + count);
    if (count < std::ssize(chunk)) co_return clip;
    co_await NextFrame();
  }
}

}  // namespace VostDigital
