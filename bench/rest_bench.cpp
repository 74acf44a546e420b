// A shown scene at rest, on the real clock and the player's own frame driver.

#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "bench/bench_sizes.h"
#include "engine/core/frame_driver.h"
#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"
#include "engine/graphics/stage.h"
#include "engine/input/event_system.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_manager.h"

namespace VostDigital {
namespace {

using Bench::Sized;

// What a page shows: a heading, a picture and rows of text in a column.
std::string PageLikeScene() {
  std::string rows;
  for (int i = 0; i < 40; ++i) rows += fmt::format("{{Text: {{color: black, text: Row {}}}}}, ", i);
  return fmt::format(R"([{{name: Screen, Canvas: {{}}, children: [
    {{rect: {{anchors: top-edge, pivot: [0.5, 1], size: [0, 60]}},
      Text: {{color: black, fontSize: 28, text: Heading}}}},
    {{rect: {{anchors: top-edge, pivot: [0.5, 1], size: [0, 200], position: [0, -60]}},
      Image: {{color: teal}}}},
    {{rect: {{anchors: top-edge, pivot: [0.5, 1], position: [0, -260]}}, VerticalLayoutGroup: {{}},
      children: [{}]}}]}}])",
                     rows);
}

// Of the whole process, in seconds.
double ProcessorTime() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs Qt's event loop, and so the frame driver, for that long. It sleeps while nothing happens.
void Pump(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

void AtRest(benchmark::State& state) {
  Runtime runtime(std::make_unique<SystemClock>(), 1);
  Stage& stage = runtime.Get<Stage>();
  stage.Resize({412, 892});
  runtime.Get<EventSystem>();
  runtime.Get<SceneLibrary>().AddFile("page.yaml", PageLikeScene());
  runtime.Get<SceneManager>().LoadScene("Page");
  runtime.Get<FrameLoop>().RunFrame();
  stage.window().show();
  const FrameDriver driver;
  int drawn = 0;
  QObject::connect(&stage.window(), &QQuickWindow::frameSwapped, [&] { ++drawn; });
  // Until the first frames are drawn and all is still.
  Pump(1500);
  if (drawn == 0) state.SkipWithError("The window drew nothing.");

  const int span = Sized(3000, 300);
  std::int64_t frames = 0;
  double busy = 0;
  for (auto _ : state) {
    const std::int64_t firstFrame = Time::frameCount();
    const double firstTime = ProcessorTime();
    drawn = 0;
    Pump(span);
    frames = Time::frameCount() - firstFrame;
    busy = (ProcessorTime() - firstTime) / (span / 1000.0);
  }
  state.counters["frames_run"] = static_cast<double>(frames);
  state.counters["frames_drawn"] = drawn;
  state.counters["core_fraction"] = busy;
}
BENCHMARK(AtRest)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace VostDigital
