/*
 * Counts the activities below a node that pass a test, by giving WeightedSum a value of 1 for each
 * passing node that lists no others.
 */
#include "records/activities/internal/activity_tree.h"

#include <algorithm>
#include <vector>

#include "foundation/text/numbers.h"
#include "records/activities/weighted_sum.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio {
namespace {

std::vector<std::uint64_t> SubActivitiesOf(std::uint64_t nodeId) {
  std::vector<std::uint64_t> ids;
  const auto page = AppState::Current().FindPageByNode(nodeId);
  if (!page) return ids;
  // For node 7, the list 7:1,12:2,15 gives 12 and 15: what follows a colon is ignored and an entry
  // without a number is skipped.
  for (const std::string_view entry : Split(page->pageNode->activityNodes, ',')) {
    if (const auto id = ParseInteger<std::uint64_t>(Split(entry, ':').front())) ids.push_back(*id);
  }
  // Left in, the node would be a part of itself, and one that lists only itself would not count as
  // a single activity.
  if (!ids.empty() && ids.front() == nodeId) ids.erase(ids.begin());
  return ids;
}

}  // namespace

std::int32_t CountActivities(std::uint64_t nodeId,
                             const std::function<bool(std::uint64_t nodeId)>& passes) {
  const double count = WeightedSum(nodeId, [&passes](std::uint64_t id) {
    NodeSum sum;
    for (const std::uint64_t part : SubActivitiesOf(id)) sum.parts.push_back({part});
    if (sum.parts.empty() && passes(id)) sum.value = 1;
    return sum;
  });
  // Capped first, since converting a double beyond the range of the integer is undefined.
  return static_cast<std::int32_t>(std::min<double>(count, INT32_MAX));
}

}  // namespace VostDigital::TavioStudio
