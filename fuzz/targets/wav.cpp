// Recordings read back from disk, and the round trip of what the recorder writes.
#include "uiext/media/wav.h"

#include <cmath>

#include "support/fuzz_runtime.h"

namespace VostDigital::Libs::UIExtensions {
namespace {

// Appending and committing succeed whatever comes, so a failed write in the round trip can only
// come from the converter.
struct MemoryWriter final : FileWriter {
  std::string bytes;
  Status Append(std::string_view more) override {
    bytes += more;
    return {};
  }
  Status Commit() override { return {}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const WavUtils::WAV wav(Fuzz::BytesOf(data, size));
  static_cast<void>(wav.ToString());
  Fuzz::Require(wav.SampleCount() <= size / 2, "no more samples than bytes allow");
  const auto& right = wav.RightChannel();
  Fuzz::Require(!right || right->size() == wav.SampleCount(), "both channels are as long");

  // Samples of a stereo clip alternate, left then right: three per channel make six here. A mono
  // clip takes the left ones alone.
  AudioClip clip{"Fuzz", 8000, right ? 2 : 1, {}};
  for (std::size_t i = 0; i < wav.SampleCount(); ++i) {
    clip.samples.push_back(wav.LeftChannel()[i]);
    if (right) clip.samples.push_back((*right)[i]);
  }
  MemoryWriter written;
  Fuzz::Require(static_cast<bool>(WavFileUtil::ConvertAndWrite(written, clip)),
                "a clip is written");
  const WavUtils::WAV again(written.bytes);
  Fuzz::Require(again.ChannelCount() == clip.channels && again.Frequency() == 8000 &&
                    again.SampleCount() == wav.SampleCount(),
                "a written clip reads back whole");
  for (std::size_t i = 0; i < wav.SampleCount(); ++i) {
    // Going to the file format and back may round, so a difference of up to 2/32768, about
    // 0.00006, passes. A NaN on either side fails, since no comparison with it holds.
    Fuzz::Require(std::abs(again.LeftChannel()[i] - wav.LeftChannel()[i]) <= 2.0f / 32768,
                  "samples keep their value");
  }
  // The result is not looked at; the call is made for what the sanitizers may find in it.
  static_cast<void>(WavFileUtil::TrimSilence(clip, 0.01f));
  return 0;
}

}  // namespace VostDigital::Libs::UIExtensions
