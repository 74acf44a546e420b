// The pictures that a learner draws on, and the blur.

#include <benchmark/benchmark.h>

#include "bench/bench_sizes.h"
#include "foundation/imaging/gaussian_blur.h"
#include "pages/drawing/brush.h"

namespace VostDigital::TavioStudio {
namespace {

using Bench::Sized;

// As a pencil stamps: the texel's alpha moves towards what the weight says. Apply is left out, for
// it only tells the screen, whose upload is measured with the frames.
void BrushStamp(benchmark::State& state, int side) {
  Texture texture(side, side);
  // Shown at the same size on screen, as a drawing widget is whatever its picture's resolution.
  const Brush brush(24, 4, {side, side}, {600, 600});
  float x = 0.1f;
  for (auto _ : state) {
    brush.Stamp(texture, {x, 0.5f}, [](int, int, Color32& texel, float weight) {
      texel.a = static_cast<std::uint8_t>(texel.a * weight);
    });
    x = x > 0.9f ? 0.1f : x + 0.01f;
  }
  benchmark::DoNotOptimize(texture.Row(side / 2));
}
BENCHMARK_CAPTURE(BrushStamp, large, Sized(2048, 512));
BENCHMARK_CAPTURE(BrushStamp, small, 256);

// It works on several threads, so the time is the processor time of them all.
void Blur(benchmark::State& state, int radius) {
  const int side = Sized(1024, 128);
  Texture texture(side, side);
  for (int y = 0; y < side; ++y) {
    for (Color32& texel : texture.Row(y)) texel = {static_cast<std::uint8_t>(y), 80, 160, 255};
  }
  for (auto _ : state) GaussianBlur::Blur(texture, radius, false);
}
BENCHMARK_CAPTURE(Blur, wide, 20)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Blur, narrow, 2)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace VostDigital::TavioStudio
