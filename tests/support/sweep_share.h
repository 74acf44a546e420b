#pragma once

#include <cstddef>
#include <vector>

namespace VostDigital {

// Whether TAVIO_FULL_SWEEP=1 asks for every case of the sweeps.
bool FullSweep();

// The share of a long run that TAVIO_SHARD=I/N gives this process, so that N processes walk it
// together: every Nth case from the Ith. Without it, every case.
struct Share {
  std::size_t first = 0, stride = 1;
};
Share ThisShare();

// The cases of a sweep of `count` that this run takes. With TAVIO_FULL_SWEEP, this process's
// share of all of them. Else `few`, spread out, at an offset that moves each day, so that CI walks
// the whole sweep over the days.
std::vector<std::size_t> SweepCases(std::size_t count, std::size_t few);

}  // namespace VostDigital
