// Media downloads: how many run at once, and what a large one holds in memory.

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <benchmark/benchmark.h>

#include "bench/bench_sizes.h"
#include "device/downloader.h"
#include "support/app/app_test.h"

namespace VostDigital::TavioStudio {
namespace {

using Bench::Sized;

// The player as the tests have it, with a page whose point has `count` files.
class DownloadsBed final : public AppTest {
 public:
  explicit DownloadsBed(int count) {
    for (int i = 0; i < count; ++i) hashes_.push_back(fmt::format("F{:03}", i));
    Publish({{.node = 1}, {.node = 2, .parent = 1, .files = hashes_}}, {{1, "1"}, {2, "2"}});
    Load();
  }

  // Each file is held at the server until the player has asked for all that it will at once.
  int PeakTransfers() {
    for (const std::string& hash : hashes_) server.Stall({.piece = "/download/" + hash});
    const RoutineHandle download = app().DownloadPageNode(2, false, {});
    int peak = 0;
    while (download.isRunning()) {
      LetRequestsArrive();
      peak = std::max(peak, server.stalledCount());
      server.Release();
      Step();
    }
    return peak;
  }

  void TestBody() override {}
  using AppTest::TakeErrors;

 private:
  std::vector<std::string> hashes_;
};

void DownloadFiles(benchmark::State& state) {
  const int count = Sized(100, 25);
  int peak = 0;
  for (auto _ : state) {
    DownloadsBed bed(count);
    peak = bed.PeakTransfers();
    const std::vector<std::string> errors = bed.TakeErrors();
    if (!errors.empty()) state.SkipWithError(errors.front().c_str());
  }
  state.counters["files"] = count;
  state.counters["peak_transfers"] = peak;
}
BENCHMARK(DownloadFiles)->Iterations(1)->Unit(benchmark::kMillisecond);

// Bytes of the process in memory now.
std::uint64_t Resident() {
  std::uint64_t pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%lu %lu", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

// A device whose requests go over the real network, and whose frames do not wait for them.
class NetworkBed final : public DeviceTest {
 public:
  NetworkBed() {
    UseRealHttp();
    waitsForNetwork = false;
  }
  void TestBody() override {}
  using DeviceTest::Step;
};

// From bench/serve_bytes.py, which makes the bytes as it sends them.
void DownloadLargeFile(benchmark::State& state) {
  const std::uint64_t size = std::uint64_t{1} << Sized(30, 24);
  const std::string url = Bench::InputFile("TAVIO_BENCH_BYTES_URL") + std::to_string(size);
  NetworkBed bed;
  std::uint64_t growth = 0, received = 0;
  for (auto _ : state) {
    const std::uint64_t before = Resident();
    std::uint64_t peak = before;
    const auto transfer = Service<Downloader>().Start(url, "large.bin");
    for (const QDeadlineTimer limit(std::chrono::minutes(5)); !transfer->isDone(); bed.Step()) {
      if (limit.hasExpired()) return state.SkipWithError("The download did not end.");
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      peak = std::max(peak, Resident());
    }
    if (!transfer->response().error.empty()) {
      return state.SkipWithError(transfer->response().error.c_str());
    }
    growth = peak - before;
    received = transfer->bytesReceived();
  }
  state.counters["bytes"] = static_cast<double>(received);
  state.counters["resident_growth"] = static_cast<double>(growth);
}
BENCHMARK(DownloadLargeFile)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace VostDigital::TavioStudio
