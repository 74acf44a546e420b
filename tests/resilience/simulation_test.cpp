// Seeds of the simulation. CI runs a fixed few; TAVIO_SEEDS=FIRST:COUNT runs others, of which
// TAVIO_SHARD=I/N takes a share, and a failure names its seed so that it can be run again alone.

#include "resilience/simulation.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "support/sweep_share.h"

namespace VostDigital::TavioStudio {
namespace {

std::pair<std::uint32_t, std::uint32_t> Seeds() {
  const char* chosen = std::getenv("TAVIO_SEEDS");
  if (chosen == nullptr) return {1, 3};
  const std::string text = chosen;
  const auto colon = text.find(':');
  return {static_cast<std::uint32_t>(std::stoul(text.substr(0, colon))),
          colon == std::string::npos
              ? 1
              : static_cast<std::uint32_t>(std::stoul(text.substr(colon + 1)))};
}

TEST(SimulationTest, WhatEveryoneDidReachesTheServer) {
  const auto [first, count] = Seeds();
  const Share share = ThisShare();
  const auto step = static_cast<std::uint32_t>(share.stride);
  for (auto seed = first + static_cast<std::uint32_t>(share.first); seed < first + count;
       seed += step) {
    Simulation simulation(seed);
    std::vector<std::string> wrong;
    try {
      wrong = simulation.Run();
    } catch (const std::exception& error) {
      wrong.emplace_back(error.what());
    }
    if (!wrong.empty()) {
      ADD_FAILURE() << "Seed " << seed << " (TAVIO_SEEDS=" << seed
                    << "): " << fmt::format("{}", fmt::join(wrong, "; ")) << "\nafter:\n  "
                    << fmt::format("{}", fmt::join(simulation.story, "\n  "));
    } else if (count > 4) {
      std::cout << "Seed " << seed << " kept the promise.\n" << std::flush;
    }
  }
}

}  // namespace
}  // namespace VostDigital::TavioStudio
