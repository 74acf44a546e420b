#include "foundation/text/guid.h"

#include <cstdint>

#include <fmt/format.h>

#include "engine/core/random.h"

namespace VostDigital::TavioStudio {

std::string NewGuid() {
  const std::uint64_t high = Random::Generator()(), low = Random::Generator()();
  // The fixed bits mark it as version 4, the random kind.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                     high & 0xFFF, 0x8000 | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

}  // namespace VostDigital::TavioStudio
