/*
 * Draws floats within a range from the runtime's one seeded generator.
 */
#include "engine/core/random.h"

#include "engine/core/runtime.h"
#include "engine/values/math.h"

namespace VostDigital {

float Random::Range(float min, float max) {
  // A float holds each 24-bit integer exactly.
  constexpr std::uint64_t kSteps = (1 << 24) - 1;
  return Lerp(min, max, static_cast<float>(Generator()() & kSteps) / kSteps);
}

std::mt19937_64& Random::Generator() { return Service<Random>().generator_; }

}  // namespace VostDigital
