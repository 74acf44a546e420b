// The pictures that a learner draws on, and the blur.

#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "bench/bench_sizes.h"
#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"
#include "engine/graphics/stage.h"
#include "engine/input/event_system.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_manager.h"
#include "foundation/imaging/gaussian_blur.h"
#include "pages/drawing/brush.h"
#include "pages/drawing/pencils.h"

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

// Until the window has drawn a frame. The wait for the screen costs no processor time.
void AwaitFrame(QQuickWindow& window) {
  QEventLoop loop;
  const auto drawn =
      QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  loop.exec();
  QObject::disconnect(drawn);
}

// A learner scratches across a picture shown on 600 by 600 pixels, whatever its resolution: each
// step is one stamp, and the frame that sends it to the screen. Processor time, for Qt draws on a
// thread of its own.
void Stroke(benchmark::State& state, int side) {
  Runtime runtime(std::make_unique<SystemClock>(), 1);
  Stage& stage = runtime.Get<Stage>();
  stage.Resize({600, 600});
  runtime.Get<EventSystem>();
  runtime.Get<SceneLibrary>().AddFile(
      "paper.yaml",
      "[{name: Paper, Canvas: {}, RawImage: {}, PencilEraseBehaviour: {radius: 24, "
      "softness: 4, autoComplete: false}}]");
  runtime.Get<SceneManager>().LoadScene("Paper");
  SceneObject& paper = *runtime.Get<SceneManager>().roots().front();
  const auto picture = std::make_shared<Texture>(side, side);
  for (int y = 0; y < side; ++y) {
    for (Color32& texel : picture->Row(y)) texel = {static_cast<std::uint8_t>(y), 120, 200, 255};
  }
  paper.GetComponent<RawImage>()->setTexture(picture);
  auto& pencil = *paper.GetComponent<PencilEraseBehaviour>();
  FrameLoop& frames = runtime.Get<FrameLoop>();
  frames.RunFrame();
  stage.window().show();
  AwaitFrame(stage.window());

  PointerEvent event;
  float x = 0.1f;
  for (auto _ : state) {
    event.position = {x * 600, 300};
    pencil.OnDrag(event);
    frames.RunFrame();
    AwaitFrame(stage.window());
    x = x > 0.9f ? 0.1f : x + 0.01f;
  }
}
BENCHMARK_CAPTURE(Stroke, large, Sized(2048, 512))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Stroke, small, 256)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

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
