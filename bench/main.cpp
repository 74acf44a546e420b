#include <QApplication>

#include <benchmark/benchmark.h>

#include "engine/core/large_buffers.h"

int main(int argc, char** argv) {
  // As the player has it, so that the work is measured on the same allocator.
  VostDigital::ReturnLargeBuffersWhenFreed();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Only the benchmarks of drawn frames need a display; bench/run.py gives them one.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication application(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
