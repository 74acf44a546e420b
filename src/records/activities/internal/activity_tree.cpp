#include "records/activities/internal/activity_tree.h"

#include <unordered_map>
#include <vector>

#include "foundation/text/numbers.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio {
namespace {

std::vector<std::uint64_t> SubActivitiesOf(std::uint64_t nodeId) {
  std::vector<std::uint64_t> ids;
  const auto page = AppState::Current().FindPageByNode(nodeId);
  if (!page) return ids;
  for (const std::string_view entry : Split(page->pageNode->activityNodes, ',')) {
    if (const auto id = ParseInteger<std::uint64_t>(Split(entry, ':').front())) ids.push_back(*id);
  }
  if (!ids.empty() && ids.front() == nodeId) ids.erase(ids.begin());
  return ids;
}

}  // namespace

// The lists come from the server. So the walk keeps its own stack and enters each node once:
// neither depth nor a dense tangle can harm it.
std::int32_t CountActivities(std::uint64_t nodeId,
                             const std::function<bool(std::uint64_t nodeId)>& passes) {
  struct Visit {
    std::uint64_t nodeId;
    std::vector<std::uint64_t> remaining;
    std::int64_t count;
  };
  std::vector<Visit> path;
  // 0 for the nodes on the path.
  std::unordered_map<std::uint64_t, std::int32_t> counts;
  const auto enter = [&](std::uint64_t id) {
    counts[id] = 0;
    std::vector<std::uint64_t> parts = SubActivitiesOf(id);
    const bool isCounted = parts.empty() && passes(id);
    path.push_back({id, std::move(parts), isCounted ? 1 : 0});
  };

  enter(nodeId);
  while (!path.empty()) {
    Visit& visit = path.back();
    if (visit.remaining.empty()) {
      counts[visit.nodeId] =
          static_cast<std::int32_t>(std::min<std::int64_t>(visit.count, INT32_MAX));
      path.pop_back();
    } else if (const auto known = counts.find(visit.remaining.back()); known != counts.end()) {
      visit.count += known->second;
      visit.remaining.pop_back();
    } else {
      enter(visit.remaining.back());
    }
  }
  return counts[nodeId];
}

}  // namespace VostDigital::TavioStudio
