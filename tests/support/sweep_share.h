#pragma once

#include <cstddef>
#include <vector>

namespace VostDigital {

// Whether TAVIO_FULL_SWEEP=1 asks for every point of the sweeps.
bool FullSweep();

// The points of a sweep of `count` that this run takes. With TAVIO_FULL_SWEEP, all of them, or the
// share that TAVIO_SHARD=I/N names (every Nth point from the Ith), so that N processes walk it
// together. Else `few`, spread out, at an offset that moves each day, so that CI walks the whole
// sweep over the days.
std::vector<std::size_t> SweepPoints(std::size_t count, std::size_t few);

}  // namespace VostDigital
