#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/files.h"
#include "engine/media/clips.h"

namespace VostDigital::Libs::UIExtensions {

// Writes clips as 16-bit PCM.
struct WavFileUtil {
  static constexpr std::size_t HEADER_SIZE = 44;

  // An older file of that name stays until ConvertAndWrite has finished.
  static Result<std::unique_ptr<FileWriter>> CreateEmpty(const std::string& filepath);
  // Samples beyond -1..1 are clamped.
  static Status ConvertAndWrite(FileWriter& fileStream, const AudioClip& clip);

  // From the first to the last value louder than `min`.
  static AudioClip TrimSilence(const AudioClip& clip, float min);
  static AudioClip TrimSilence(std::vector<float> samples, float min, int channels, int hz);
};

namespace WavUtils {

// Reads 16-bit PCM of one or two channels. Whatever is missing from the bytes reads as nothing.
class WAV {
 public:
  explicit WAV(std::string_view bytes);

  static float bytesToFloat(std::uint8_t firstByte, std::uint8_t secondByte);
  static std::uint32_t bytesToInt(std::string_view bytes, std::size_t offset);

  const std::vector<float>& LeftChannel() const { return left_; }
  const std::optional<std::vector<float>>& RightChannel() const { return right_; }
  int ChannelCount() const { return channelCount_; }
  std::size_t SampleCount() const { return left_.size(); }
  std::uint32_t Frequency() const { return frequency_; }
  std::string ToString() const;

 private:
  int channelCount_;
  std::uint32_t frequency_;
  std::vector<float> left_;
  std::optional<std::vector<float>> right_;
};

}  // namespace WavUtils

}  // namespace VostDigital::Libs::UIExtensions
