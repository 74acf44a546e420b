// The pages file: reading it into the model, what the model holds, and the questions asked of it.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include "bench/bench_sizes.h"
#include "bench/heap_use.h"
#include "foundation/io_utils.h"
#include "state/page_tree.h"
#include "support/app/app_test.h"

namespace VostDigital::TavioStudio {
namespace {

using Bench::Sized;

// The pages file that bench/run.py made, of 10,000 pages.
std::string LargeFile() { return Bench::InputFile("TAVIO_BENCH_PAGES"); }

// A tenth of its pages, made the same way.
std::string SmallerFile() { return Bench::InputFile("TAVIO_BENCH_FEWER_PAGES"); }

// The runtime and files on a disk, as the tests have them.
class DeviceBed final : public DeviceTest {
 public:
  void TestBody() override {}
};

// The player as the tests have it, holding the first pages of the large file.
class ContentBed final : public AppTest {
 public:
  explicit ContentBed(std::size_t pageCount) {
    auto pages = std::make_shared<PageCollection>();
    Json::ReadInto(IOUtils::ReadFile(LargeFile()), *pages);
    pages->collection.resize(std::min(pageCount, pages->collection.size()));

    // One point, which covers the same pages at every size: the first section's, as far as the
    // first hundred pages reach.
    pointNode = pages->collection.at(1)->pageNode->id;
    std::unordered_set<std::uint64_t> covered{pointNode};
    std::string list = std::to_string(pointNode);
    for (std::size_t i = 2; i < std::min<std::size_t>(100, pages->collection.size()); ++i) {
      const auto& node = pages->collection[i]->pageNode;
      if (covered.contains(node->parentId)) {
        covered.insert(node->id);
        list += fmt::format(",{}", node->id);
      }
    }
    auto points = std::make_shared<DownloadPointsCollection>();
    points->collection.push_back({pointNode, list});
    app().setPageCollection(std::move(pages));
    app().setDownloadPointsCollection(std::move(points));
    lastNode = app().pageCollection()->collection.back()->pageNode->id;
  }

  void TestBody() override {}

  std::uint64_t pointNode = 0, lastNode = 0;
};

void BareParse(benchmark::State& state, std::string (*file)()) {
  const std::string path = file();
  for (auto _ : state) {
    simdjson::dom::parser parser;
    const simdjson::padded_string text = simdjson::padded_string::load(path);
    benchmark::DoNotOptimize(parser.parse(text).error());
  }
}
BENCHMARK_CAPTURE(BareParse, large, LargeFile)->Unit(benchmark::kMillisecond);
// How the machine itself scales from the smaller file to the larger.
BENCHMARK_CAPTURE(BareParse, thousand, SmallerFile)->Unit(benchmark::kMillisecond);

void ReadPages(benchmark::State& state, int pageCount) {
  const DeviceBed bed;
  const std::string path = pageCount == Sized(10000, 200) ? LargeFile() : SmallerFile();
  std::size_t held = 0;
  for (auto _ : state) {
    const std::size_t before = Bench::HeapInUse();
    auto pages = std::make_shared<PageCollection>();
    Json::ReadInto(IOUtils::ReadFile(path), *pages);
    const PageTree tree(std::move(pages));
    held = Bench::HeapInUse() - before;
    benchmark::DoNotOptimize(tree.pages());
  }
  state.counters["model_bytes"] = static_cast<double>(held);
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK_CAPTURE(ReadPages, large, Sized(10000, 200))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadPages, thousand, Sized(1000, 20))->Unit(benchmark::kMillisecond);

// A page is opened: it is found, its access checked, and its point's missing files listed.
void FindPage(benchmark::State& state, int pageCount) {
  ContentBed bed(pageCount);
  const AppController& app = AppController::Current();
  for (auto _ : state) {
    benchmark::DoNotOptimize(app.FindPageByNode(bed.lastNode));
    benchmark::DoNotOptimize(app.IsNodeAllowed(bed.lastNode));
    benchmark::DoNotOptimize(app.GetPageNodeDownloadContents(bed.pointNode, false, false, false));
  }
}
BENCHMARK_CAPTURE(FindPage, large, Sized(10000, 200));
BENCHMARK_CAPTURE(FindPage, hundred, Sized(100, 20));

}  // namespace
}  // namespace VostDigital::TavioStudio
