/*
 * Adds up a tree of weighted parts depth first on an explicit stack, storing what each finished
 * node is worth so that a shared part is worked out once.
 */
#include "records/activities/weighted_sum.h"

#include <unordered_map>
#include <utility>

namespace VostDigital::TavioStudio {

double WeightedSum(std::uint64_t nodeId, const std::function<NodeSum(std::uint64_t)>& describe) {
  std::vector<std::pair<std::uint64_t, NodeSum>> path;
  // 0 for the nodes on the path.
  std::unordered_map<std::uint64_t, double> worth;
  const auto enter = [&](std::uint64_t id) {
    worth[id] = 0;
    path.emplace_back(id, describe(id));
  };

  enter(nodeId);
  while (!path.empty()) {
    auto& [id, sum] = path.back();
    if (sum.parts.empty()) {
      worth[id] = sum.value;
      path.pop_back();
    } else if (const auto known = worth.find(sum.parts.back().nodeId); known != worth.end()) {
      // A value of 1 and one part worth 4 at weight 0.5 make 3.
      sum.value += known->second * sum.parts.back().weight;
      sum.parts.pop_back();
    } else {
      // The part stays in the list and is found in `worth` on the way back. Entering may move the
      // elements of `path`, so `id` and `sum` must not be used after this.
      enter(sum.parts.back().nodeId);
    }
  }
  return worth[nodeId];
}

}  // namespace VostDigital::TavioStudio
