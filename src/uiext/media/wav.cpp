/*
 * Converts clips to 16-bit PCM WAV files and back, and trims silence from their ends. Writing
 * builds header and samples in memory, appends them in one go and commits only if that succeeded.
 * Reading walks the chunks to the sample data and splits interleaved frames into channels, with
 * bytes past the end read as 0.
 */
#include "uiext/media/wav.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/runtime.h"

namespace VostDigital::Libs::UIExtensions {

namespace {

void AppendLittleEndian(std::string& bytes, std::uint64_t number, int size) {
  // The lowest byte goes first: 0x1234 in two bytes becomes 34 12.
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> (8 * i));
}

std::uint8_t ByteAt(std::string_view bytes, std::size_t offset) {
  return offset < bytes.size() ? static_cast<std::uint8_t>(bytes[offset]) : 0;
}

}  // namespace

Result<std::unique_ptr<FileWriter>> WavFileUtil::CreateEmpty(const std::string& filepath) {
  return Service<Files>().BeginWrite(filepath);
}

Status WavFileUtil::ConvertAndWrite(FileWriter& fileStream, const AudioClip& clip) {
  // For 1000 stereo frames there are 2000 samples, so dataSize is 4000 and frameSize 4. The RIFF
  // size below leaves out its own first 8 bytes: 44 + 4000 - 8 = 4036.
  const std::uint64_t dataSize = clip.samples.size() * 2, frameSize = clip.channels * 2;
  std::string bytes = "RIFF";
  AppendLittleEndian(bytes, HEADER_SIZE + dataSize - 8, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, 16, 4);
  AppendLittleEndian(bytes, 1, 2);
  AppendLittleEndian(bytes, clip.channels, 2);
  AppendLittleEndian(bytes, clip.frequency, 4);
  AppendLittleEndian(bytes, clip.frequency * frameSize, 4);
  AppendLittleEndian(bytes, frameSize, 2);
  AppendLittleEndian(bytes, 16, 2);
  bytes += "data";
  AppendLittleEndian(bytes, dataSize, 4);
  for (const float sample : clip.samples) {
    // NaN would pass through clamp, and converting it to an integer is undefined.
    const float limited = std::isnan(sample) ? 0 : std::clamp(sample, -1.0f, 1.0f);
    AppendLittleEndian(bytes, static_cast<std::int16_t>(limited * 32767), 2);
  }
  const Status appended = fileStream.Append(bytes);
  return appended ? fileStream.Commit() : appended;
}

AudioClip WavFileUtil::TrimSilence(const AudioClip& clip, float min) {
  return TrimSilence(clip.samples, min, clip.channels, clip.frequency);
}

AudioClip WavFileUtil::TrimSilence(std::vector<float> samples, float min, int channels, int hz) {
  const auto isLoud = [min](float sample) { return std::abs(sample) > min; };
  // The reverse search's base() lies just past the last loud value. If none is loud, it equals
  // begin() and the result is empty.
  samples.erase(std::find_if(samples.rbegin(), samples.rend(), isLoud).base(), samples.end());
  samples.erase(samples.begin(), std::ranges::find_if(samples, isLoud));
  return {"TempClip", hz, channels, std::move(samples)};
}

namespace WavUtils {

WAV::WAV(std::string_view bytes)
    : channelCount_(ByteAt(bytes, 22)), frequency_(bytesToInt(bytes, 24)) {
  // Chunks start after the 12-byte RIFF header. Each step adds 8 bytes of chunk header and the
  // chunk's size, in 64 bits so that a huge size cannot wrap round. Without a data chunk, the
  // sample loop reads nothing.
  std::uint64_t at = 12;
  while (at < bytes.size() && bytes.substr(at, 4) != "data")
    at += std::uint64_t{8} + bytesToInt(bytes, at + 4);

  if (channelCount_ == 2) right_.emplace();
  const std::size_t frameSize = right_ ? 4 : 2;
  // An incomplete last frame is dropped.
  for (at += 8; at + frameSize <= bytes.size(); at += frameSize) {
    left_.push_back(bytesToFloat(bytes[at], bytes[at + 1]));
    if (right_) right_->push_back(bytesToFloat(bytes[at + 2], bytes[at + 3]));
  }
}

float WAV::bytesToFloat(std::uint8_t firstByte, std::uint8_t secondByte) {
  // Going through int16_t restores the sign: bytes 00 40 give 0.5, and 00 80 give -1.
  return static_cast<float>(static_cast<std::int16_t>(secondByte << 8 | firstByte)) / 32768;
}

std::uint32_t WAV::bytesToInt(std::string_view bytes, std::size_t offset) {
  std::uint32_t number = 0;
  // Runs from the highest byte down, so that the first byte ends up lowest.
  for (std::size_t i = 4; i-- > 0;) number = number << 8 | ByteAt(bytes, offset + i);
  return number;
}

std::string WAV::ToString() const {
  constexpr std::string_view kArray = "System.Single[]";
  return fmt::format(
      "[WAV: LeftChannel={}, RightChannel={}, ChannelCount={}, SampleCount={}, Frequency={}]",
      kArray, right_ ? kArray : "", channelCount_, SampleCount(), frequency_);
}

}  // namespace WavUtils

}  // namespace VostDigital::Libs::UIExtensions
