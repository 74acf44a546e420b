#include "support/sweep_share.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace VostDigital {

bool FullSweep() { return std::getenv("TAVIO_FULL_SWEEP") != nullptr; }

std::vector<std::size_t> SweepPoints(std::size_t count, std::size_t few) {
  std::size_t stride = std::max<std::size_t>(count / std::max<std::size_t>(few, 1), 1), offset = 0;
  if (FullSweep()) {
    stride = 1;
    const char* shard = std::getenv("TAVIO_SHARD");
    std::size_t share = 1;
    if (shard != nullptr && std::sscanf(shard, "%zu/%zu", &offset, &share) == 2 && share > 0)
      stride = share;
  } else {
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    offset = static_cast<std::size_t>(today.time_since_epoch().count()) % stride;
  }
  std::vector<std::size_t> points;
  for (std::size_t point = offset; point < count; point += stride) points.push_back(point);
  return points;
}

}  // namespace VostDigital
