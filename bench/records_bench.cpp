// What the learner's visits cost on disk.

#include <filesystem>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "bench/bench_sizes.h"
#include "foundation/io_utils.h"
#include "records/progress/progress_manager.h"
#include "support/state/state_test.h"

namespace VostDigital::TavioStudio {
namespace {

using Bench::Sized;

// A signed-in player who has visited `count` pages already.
class VisitsBed final : public StateTest {
 public:
  explicit VisitsBed(int count) {
    auto visited = std::make_shared<ProgressNodeCollection>();
    for (int i = 1; i <= count; ++i) {
      visited->collection.push_back({{.appId = app().appId, .username = app().currentUsername},
                                     static_cast<std::uint64_t>(i)});
    }
    // WriteAndSync reads the progress file straight after building this bed, so this call has to
    // leave the collection on disk.
    ProgressManager::SetProgressNodeCollection(visited, true);
  }

  void TestBody() override {}
};

void RecordVisit(benchmark::State& state) {
  const VisitsBed bed(Sized(10000, 100));
  // Starts far above the seeded ids, which run from 1 to 10,000 at most. The first visit is
  // 1,000,001, so no timed visit repeats a page.
  std::uint64_t node = 1'000'000;
  for (auto _ : state) ProgressManager::AddProgressNodeItem(++node);
  // Read after the loop, so the size includes the visits just timed.
  state.counters["file_bytes"] =
      static_cast<double>(std::filesystem::file_size(ProgressManager::progressNodeFilePath()));
}
BENCHMARK(RecordVisit)->Unit(benchmark::kMicrosecond);

// The least that saving those bytes can cost: one write and one sync, in the same folder.
void WriteAndSync(benchmark::State& state) {
  const VisitsBed bed(Sized(10000, 100));
  const std::string bytes = IOUtils::ReadFile(ProgressManager::progressNodeFilePath());
  // A file of its own beside the real one, which stays as the bed left it.
  const std::string path = ProgressManager::progressNodeFilePath() + ".bare";
  for (auto _ : state) {
    // O_TRUNC empties the file, so each pass writes the whole content again instead of appending.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // The order matters: a failed open never reaches write, and fsync runs only after a complete
    // write. A short write counts as failure.
    if (file < 0 || write(file, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        fsync(file) != 0) {
      state.SkipWithError("The bare write failed.");
    }
    close(file);
  }
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(WriteAndSync)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace VostDigital::TavioStudio
