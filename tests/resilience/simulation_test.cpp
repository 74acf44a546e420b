// Seeds of the simulation. CI runs a fixed few; TAVIO_SEEDS=FIRST:COUNT runs others, and a
// failure names its seed so that it can be run again alone.

#include "resilience/simulation.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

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
  for (std::uint32_t seed = first; seed < first + count; ++seed) {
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
