#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace VostDigital::Bench {

// The size that a row of the table names, or with TAVIO_BENCH_SMOKE set one small enough only to
// show that the benchmark still works.
inline int Sized(int full, int smoke) { return std::getenv("TAVIO_BENCH_SMOKE") ? smoke : full; }

// A file that bench/run.py made for the benchmarks.
inline std::string InputFile(const char* variable) {
  const char* path = std::getenv(variable);
  if (!path) throw std::runtime_error(std::string(variable) + " names no file; run bench/run.py");
  return path;
}

}  // namespace VostDigital::Bench
