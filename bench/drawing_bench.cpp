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

// A picture of `side` texels square for a learner to scratch off, shown on 600 by 600 pixels
// whatever its resolution, in a real window.
class Paper {
 public:
  explicit Paper(int side) : runtime_(std::make_unique<SystemClock>(), 1) {
    Stage& stage = runtime_.Get<Stage>();
    stage.Resize({600, 600});
    runtime_.Get<EventSystem>();
    runtime_.Get<SceneLibrary>().AddFile(
        "paper.yaml",
        "[{name: Paper, Canvas: {}, RawImage: {}, PencilEraseBehaviour: {radius: 24, "
        "softness: 4, autoComplete: false}}]");
    runtime_.Get<SceneManager>().LoadScene("Paper");
    SceneObject& paper = *runtime_.Get<SceneManager>().roots().front();
    const auto picture = std::make_shared<Texture>(side, side);
    for (int y = 0; y < side; ++y) {
      for (Color32& texel : picture->Row(y)) texel = {static_cast<std::uint8_t>(y), 120, 200, 255};
    }
    paper.GetComponent<RawImage>()->setTexture(picture);
    pencil_ = paper.GetComponent<PencilEraseBehaviour>();
    runtime_.Get<FrameLoop>().RunFrame();
    stage.window().show();
    AwaitFrame();
  }

  // One stamp of a stroke across the middle, and the frame that sends it to the screen.
  void StrokeStep() {
    PointerEvent event;
    event.position = {x_ * 600, 300};
    pencil_->OnDrag(event);
    runtime_.Get<FrameLoop>().RunFrame();
    AwaitFrame();
    x_ = x_ > 0.9f ? 0.1f : x_ + 0.01f;
  }

  // The same picture drawn again, with nothing to send.
  void Redraw() {
    runtime_.Get<Stage>().window().update();
    AwaitFrame();
  }

 private:
  // The wait for the screen costs no processor time.
  void AwaitFrame() {
    QQuickWindow& window = runtime_.Get<Stage>().window();
    QEventLoop loop;
    const auto drawn =
        QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(drawn);
  }

  Runtime runtime_;
  PencilEraseBehaviour* pencil_ = nullptr;
  float x_ = 0.1f;
};

// Processor time, for Qt draws on threads of its own.
void Stroke(benchmark::State& state, int side) {
  Paper paper(side);
  for (auto _ : state) paper.StrokeStep();
}
BENCHMARK_CAPTURE(Stroke, large, Sized(2048, 512))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Stroke, small, 256)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// What the screen's drawing of the picture costs alone.
void Redraw(benchmark::State& state, int side) {
  Paper paper(side);
  for (auto _ : state) paper.Redraw();
}
BENCHMARK_CAPTURE(Redraw, large, Sized(2048, 512))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redraw, small, 256)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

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
