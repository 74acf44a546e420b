#pragma once

#include <cstdint>
#include <random>

namespace VostDigital {

// The runtime's seeded randomness, for shuffles and jitter. Not for keys.
class Random {
 public:
  explicit Random(std::uint64_t seed) : generator_(seed) {}

  // Both ends are possible.
  static float Range(float min, float max);
  // For the standard algorithms and distributions.
  static std::mt19937_64& Generator();

 private:
  std::mt19937_64 generator_;
};

}  // namespace VostDigital
