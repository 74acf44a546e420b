#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace VostDigital::TavioStudio {

// What a node is worth: a value of its own, plus what each of its parts is worth times its weight.
struct NodeSum {
  struct Part {
    std::uint64_t nodeId = 0;
    double weight = 1;
  };

  double value = 0;
  std::vector<Part> parts;
};

// A part that leads back up is worth nothing. The lists come from the server, so the walk keeps its
// own stack and asks about each node once: neither depth nor a dense tangle can harm it.
double WeightedSum(std::uint64_t nodeId, const std::function<NodeSum(std::uint64_t)>& describe);

}  // namespace VostDigital::TavioStudio
