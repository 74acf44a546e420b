// Template pages: opening them, and scrolling their lists.

#include <ranges>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include "app/controller_test.h"
#include "bench/bench_sizes.h"
#include "engine/core/frame_loop.h"
#include "engine/graphics/image.h"
#include "engine/graphics/stage.h"
#include "pages/lists/template_object_list_behaviour.h"

namespace VostDigital::TavioStudio {
namespace {

using Bench::Sized;

// A text whose value the page gives, through binding 1.
constexpr const char* kBoundText =
    "Text: {color: black}\n"
    "TemplateObject: {id: %1, propertyCollection: [{id: 1, propertySource: self@Text, "
    "propertyName: text, propertyType: System.String}]}";

std::string BoundText(int templateObject) {
  return QString(kBoundText).arg(templateObject).toStdString();
}

// A picture whose file the page gives, through binding 2.
constexpr const char* kBoundPicture =
    "Image: {}\n"
    "TemplateObject: {id: %1, propertyCollection: [{id: 2, propertySource: self@Image, "
    "propertyName: sprite, propertyType: CorvaEngine.Sprite}]}";

// A PNG file of that size, not all of one colour, so that it takes its time to decode.
std::string PictureFile(int side) {
  Texture texture(side, side);
  for (int y = 0; y < side; ++y) {
    int x = 0;
    for (Color32& texel : texture.Row(y)) {
      texel = {static_cast<std::uint8_t>(x++ * 7), static_cast<std::uint8_t>(y * 3), 90, 255};
    }
  }
  return texture.EncodeToPNG();
}

// The real controller between empty scenes, with two downloaded pages of one template.
class PagesBed final : public ControllerTest {
 public:
  PagesBed() {
    AddPage(1);
    AddPage(2, 1);
  }

  void TestBody() override {}
  using ControllerTest::Find;
  using ControllerTest::finished;
  using ControllerTest::Settle;
  using ControllerTest::Step;
  using ControllerTest::waitsForBackground;

  // Both pages have `count` objects, each with one bound text.
  void UseBindings(int count) {
    std::string yaml;
    for (int i = 1; i <= count; ++i) {
      yaml += fmt::format("- name: T{}\n  {}\n", i, fmt::join(Split(BoundText(i)), "\n  "));
    }
    for (const auto& page : pages.collection) {
      for (int i = 1; i <= count; ++i) {
        page->pageObjects.push_back(ObjectOf(i, {Content(1, fmt::format("Text {}", i))}));
      }
    }
    UsePages(yaml);
  }

  // Both pages have a list of `count` rows of text. With `shown` set, the list makes only that many
  // rows and recycles them.
  void UseRows(int count, int shown = 0) {
    for (const auto& page : pages.collection) {
      std::vector<PageObjectGroupData> groups;
      for (std::uint32_t group = 0; group < static_cast<std::uint32_t>(count); ++group) {
        groups.push_back(
            {group + 1, group, {ObjectOf(3, {Content(1, fmt::format("Row {}", group))})}});
      }
      page->pageObjectLists = {{.templateObjectList{1}, .pageObjectGroups = std::move(groups)}};
    }
    const std::string recycling =
        shown ? fmt::format("numberOfRows: {}, numberOfColumns: 1, numberOfScreenItens: {},",
                            shown + 2, shown)
              : "";
    UsePages(fmt::format(R"(
- name: Screen
  Canvas: {{}}
  children:
    - name: View
      rect: {{pivot: [0.5, 1]}}
      children:
        - name: Rows
          rect: {{anchors: top-edge, pivot: [0.5, 1]}}
          {}
          TemplateObjectListBehaviour: {{id: 1, container: self, baseObject: Row, {}
                                         spacing: [0, 4]}}
          children:
            - name: Row
              rect: {{anchors: top-edge, pivot: [0.5, 1], size: [0, 30]}}
              {}
)",
                         shown ? "" : "VerticalLayoutGroup: {}", recycling,
                         fmt::join(Split(BoundText(3)), "\n              ")));
  }

  // Page 1 has `count` pictures of `side` pixels square, in downloaded files; page 2 has none.
  void UsePictures(int count, int side) {
    std::string yaml;
    const std::string bytes = PictureFile(side);
    PageData& page = *pages.collection.front();
    for (int i = 1; i <= count; ++i) {
      const std::string hash = fmt::format("picture{}", i);
      dataFolder().Put(AppState::GetFileServerPersistentDataPath(hash, ""), bytes);
      yaml += fmt::format("- name: P{}\n  rect: {{size: 40, position: [{}, 0]}}\n  {}\n", i, i * 40,
                          fmt::join(Split(QString(kBoundPicture).arg(i).toStdString()), "\n  "));
      page.pageObjects.push_back(ObjectOf(i, {FileContent(2, hash)}));
    }
    UsePages(yaml);
  }

  // The page's pictures that are shown.
  static int PicturesShown() {
    int shown = 0;
    for (SceneObject* root : Service<SceneManager>().roots()) {
      for (SceneObject* object : root->Subtree()) {
        const auto* image = object->GetComponent<Image>();
        shown += image && image->sprite();
      }
    }
    return shown;
  }

  // In seconds, of the frames that ran: the longest, and the most processor time that the main
  // thread spent in one.
  struct Longest {
    double wall = 0, processor = 0;

    void Add(const Longest& frame) {
      wall = std::max(wall, frame.wall);
      processor = std::max(processor, frame.processor);
    }
  };

  // Runs frames as the real clock goes, each after the work of other threads has come in, until
  // `done` holds. `request` runs inside the first, as a tap's work would.
  Longest RunUntil(const std::function<bool()>& done, std::function<void()> request = {}) {
    Longest longest;
    for (const QDeadlineTimer limit(60'000); request || !done();) {
      if (limit.hasExpired())
        throw std::runtime_error("What the benchmark waits for did not happen.");
      QCoreApplication::processEvents(QEventLoop::AllEvents, 4);
      const double processor = ThreadTime();
      QElapsedTimer frame;
      frame.start();
      if (request) std::exchange(request, {})();
      Step();
      longest.Add({static_cast<double>(frame.nsecsElapsed()) / 1e9, ThreadTime() - processor});
    }
    return longest;
  }

  // Opens the page of `node`, and runs frames until it shows its `pictures`.
  Longest OpenShowing(std::uint64_t node, int pictures) {
    const std::size_t before = finished.size();
    return RunUntil([&] { return finished.size() > before && PicturesShown() == pictures; },
                    [node] {
                      if (!AppController::Current().LoadPageByNode(node, {}))
                        throw std::runtime_error("The page would not open.");
                    });
  }

  // The frames from the request to the end of the opening.
  std::int64_t Open(std::uint64_t node) {
    const std::size_t before = finished.size();
    const std::int64_t start = Time::frameCount();
    if (!app().LoadPageByNode(node, {})) throw std::runtime_error("The page would not open.");
    while (finished.size() == before) Step();
    return Time::frameCount() - start;
  }

 private:
  static double ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
  }

  static std::vector<std::string> Split(const std::string& lines) {
    std::vector<std::string> result;
    for (const auto line : std::views::split(lines, '\n'))
      result.emplace_back(line.begin(), line.end());
    return result;
  }
};

void OpenPage(benchmark::State& state, int bindings) {
  PagesBed bed;
  bed.UseBindings(bindings);
  std::int64_t frames = 0;
  std::uint64_t node = 1;
  for (auto _ : state) {
    frames = std::max(frames, bed.Open(node = 3 - node));
    state.PauseTiming();
    bed.Settle();
    state.ResumeTiming();
  }
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK_CAPTURE(OpenPage, few, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPage, many, Sized(1000, 50))->Unit(benchmark::kMillisecond);

// The frames from the request until all ten pictures of 4 megapixels are shown, and from the next
// request until the page that showed them has gone. The pictures are decoded beside the frame loop,
// and come to the page in a frame of its own; they are freed beside it too.
void OpenPictures(benchmark::State& state, int count) {
  PagesBed bed;
  bed.waitsForBackground = false;
  bed.UsePictures(count, Sized(2048, 256));
  PagesBed::Longest opening, unloading;
  for (auto _ : state) {
    opening.Add(bed.OpenShowing(1, count));
    unloading.Add(bed.OpenShowing(2, 0));
  }
  state.counters["opening_longest_frame"] = opening.wall;
  state.counters["opening_most_processor_time"] = opening.processor;
  state.counters["unloading_longest_frame"] = unloading.wall;
  state.counters["unloading_most_processor_time"] = unloading.processor;
}
BENCHMARK_CAPTURE(OpenPictures, ten, 10)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPictures, none, 0)->Iterations(2)->Unit(benchmark::kMillisecond);

// Resident bytes of the process now.
double Resident() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Page 1 has pictures and page 2 text: they are opened in turn, each until all it shows is there.
void ManyOpens(benchmark::State& state) {
  PagesBed bed;
  bed.UsePictures(4, 512);
  const int opens = Sized(1000, 40);
  double residentFirst = 0, residentLast = 0;
  for (auto _ : state) {
    for (int i = 1; i <= opens; ++i) {
      const std::uint64_t node = i % 2 + 1;
      bed.OpenShowing(node, node == 1 ? 4 : 0);
      bed.Settle();
      if (i == 1) residentFirst = Resident();
    }
    residentLast = Resident();
  }
  state.counters["resident_after_first"] = residentFirst;
  state.counters["resident_after_all"] = residentLast;
}
BENCHMARK(ManyOpens)->Iterations(1)->Unit(benchmark::kMillisecond);

// Until the window has drawn what the page shows.
void Draw() { benchmark::DoNotOptimize(Service<Stage>().window().grabWindow()); }

// The page is opened and drawn; processor time, for Qt shapes and draws on threads of its own.
void OpenTextRows(benchmark::State& state) {
  PagesBed bed;
  Service<Stage>().Resize({412, 892});
  bed.UseRows(200);
  std::uint64_t node = 1;
  for (auto _ : state) {
    bed.Open(node = 3 - node);
    bed.Settle();
    Draw();
  }
}
BENCHMARK(OpenTextRows)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// What Qt alone takes: the same number of its own text items, made, drawn and dropped.
void BareTextItems(benchmark::State& state) {
  const PagesBed bed;
  Stage& stage = Service<Stage>();
  stage.Resize({412, 892});
  Draw();
  for (auto _ : state) {
    std::vector<std::unique_ptr<QQuickItem>> items;
    for (int i = 0; i < 200; ++i) {
      items.push_back(stage.CreateItem("import QtQuick; Text {}",
                                       {{"text", QString("Row %1").arg(i)}, {"y", i * 34}}));
      items.back()->setParentItem(stage.window().contentItem());
    }
    Draw();
  }
}
BENCHMARK(BareTextItems)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// A step moves the rows by a third of a row, and runs the frame that shows it.
void ScrollStep(benchmark::State& state, int groups) {
  PagesBed bed;
  Service<Stage>().Resize({412, 892});
  bed.UseRows(groups, 20);
  bed.Open(1);
  bed.Settle();
  SceneObject& rows = PagesBed::Find("Rows");
  auto& list = *rows.GetComponent<TemplateObjectListBehaviour>();
  float y = 0;
  for (auto _ : state) {
    y = y > 100 * 34 ? 0 : y + 11;
    rows.setAnchoredPosition({0, y});
    list.RearrangeChildren();
    bed.Step();
  }
}
BENCHMARK_CAPTURE(ScrollStep, large, Sized(10000, 200));
BENCHMARK_CAPTURE(ScrollStep, small, 100);

}  // namespace
}  // namespace VostDigital::TavioStudio
