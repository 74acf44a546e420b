/*
 * Picks evenly spaced case numbers, either by this process's share or by the day.
 */
#include "support/sweep_share.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace VostDigital {

bool FullSweep() { return std::getenv("TAVIO_FULL_SWEEP") != nullptr; }

Share ThisShare() {
  Share share;
  const char* named = std::getenv("TAVIO_SHARD");
  std::size_t first = 0, stride = 0;
  if (named != nullptr && std::sscanf(named, "%zu/%zu", &first, &stride) == 2 && stride > 0)
    share = {first, stride};
  return share;
}

std::vector<std::size_t> SweepCases(std::size_t count, std::size_t few) {
  // With 100 cases and `few` at 7 the stride is 14, which gives 7 or 8 cases. The limits keep it
  // at 1 or more when `few` is 0 or above the count.
  std::size_t stride = std::max<std::size_t>(count / std::max<std::size_t>(few, 1), 1), offset = 0;
  if (FullSweep()) {
    const Share share = ThisShare();
    offset = share.first;
    stride = share.stride;
  } else {
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    // Consecutive days shift the offset by one, so `stride` days cover every case.
    offset = static_cast<std::size_t>(today.time_since_epoch().count()) % stride;
  }
  std::vector<std::size_t> cases;
  for (std::size_t at = offset; at < count; at += stride) cases.push_back(at);
  return cases;
}

}  // namespace VostDigital
