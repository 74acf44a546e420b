/*
 * Works out a learner's result for a node from the activities below it, and stores such figures
 * for each active tutee of a tutor. WeightedSum asks for one node at a time and is given either
 * weighted parts or the score of a single activity. The tutee figures are read for whichever tutee
 * is selected, so tutees are synced strictly one after another and stored from the callback of
 * each sync.
 */
#include "app/internal/evolution.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/app_controller.h"
#include "device/settings.h"
#include "engine/core/runtime.h"
#include "foundation/text/numbers.h"
#include "records/activities/activity_manager.h"
#include "records/activities/weighted_sum.h"

namespace VostDigital::TavioStudio::Evolution {
namespace {

// Each name ends a settings key, so values stored under an old name are not found after a
// renaming.
constexpr auto kCountedStatuses = std::to_array<std::pair<const char*, ActivityStatus>>({
    {"ActivitiesInitiated", ActivityStatus::INITIATED},
    {"ActivitiesFinished", ActivityStatus::FINISHED},
    {"ActivitiesRedo", ActivityStatus::REDO},
    {"ActivitiesPending", ActivityStatus::PENDING},
});

float ScoreOf(const ActivityAnswer* attempt, bool calculateGrade) {
  Log::Message("STATUS: {}", attempt ? fmt::to_string(fmt::underlying(attempt->status)) : "");
  // An unfinished attempt counts 0 even if it has a grade. With a flat 1 for finished ones, the
  // weighted sum becomes the finished share.
  if (!attempt || attempt->status != ActivityStatus::FINISHED) return 0;
  return calculateGrade ? attempt->grade : 1;
}

// Their weights add up to 1. None for an activity: a node that lists itself alone.
std::optional<std::vector<NodeSum::Part>> SharesOf(const PageNodeFK& node) {
  std::vector<std::string_view> pieces = Split(node.activityNodes, ',');
  // A node may head its own list. For node 5, "5:1,6:2" leaves 6 as its part, while "5:1" leaves
  // nothing and makes 5 an activity.
  if (Split(pieces.front(), ':').front() == std::to_string(node.id)) pieces.erase(pieces.begin());
  if (pieces.empty()) return std::nullopt;

  std::vector<NodeSum::Part> parts;
  double total = 0;
  for (const std::string_view piece : pieces) {
    const std::vector<std::string_view> halves = Split(piece, ':');
    const auto id = ParseInteger<std::uint64_t>(halves.front());
    const auto weight = ParseInteger<std::uint32_t>(halves.size() > 1 ? halves[1] : "");
    // Skipped pieces stay out of the total, so the others still add up to 1: "7:1,8:x,9:3" gives
    // 0.25 and 0.75. If no piece is usable, the result is an empty list, not none, and the node is
    // not scored as an activity.
    if (!id || !weight || *weight == 0) continue;
    parts.push_back({*id, static_cast<double>(*weight)});
    total += *weight;
  }
  for (NodeSum::Part& part : parts) part.weight /= total;
  return parts;
}

// Must run while `tutee` is the selected one: the name goes only into the keys, not into the
// queries.
void StoreFigures(std::uint64_t nodeId, const std::string& tutee) {
  const AppController& app = AppController::Current();
  Settings& settings = Service<Settings>();
  const auto keyOf = [&](const char* figure) {
    return ControllerSettingsKey(fmt::format("{}.{}.{}", nodeId, tutee, figure));
  };
  settings.SetFloat(keyOf("Evolution"), app.GetEvolution(nodeId, false, true));
  settings.SetFloat(keyOf("Grade"), app.GetEvolution(nodeId, true, true));
  for (const auto& [figure, status] : kCountedStatuses) {
    settings.SetInt(keyOf(figure), ActivityManagerTutee::CountActivitiesInTree(nodeId, status));
  }
  // This key has no tutee in it, so it holds the time of the last tutee stored.
  settings.SetString(ControllerSettingsKey(fmt::format("{}.LastDate", nodeId)),
                     ExtensionUtils::ToISOString(DateTime::UtcNow()));
}

// None when the list cannot be had.
Task<std::optional<std::vector<std::string>>> FetchActiveTutees() {
  std::optional<std::vector<std::string>> names;
  bool isAnswered = false;
  // The callback writes to locals of this routine, which stay alive because the routine waits for
  // the answer. A null list leaves `names` unset; an empty one gives an empty vector.
  AppController::Current().CallTutorGetTutees([&](const auto* tutees) {
    isAnswered = true;
    if (!tutees) return;
    names.emplace();
    for (const auto& tutee : *tutees) {
      if (!tutee.archived) names->push_back(tutee.username);
    }
  });
  co_await WaitUntil([&isAnswered] { return isAnswered; });
  co_return names;
}

}  // namespace

float Of(const LoadedContent& content, std::uint64_t nodeId, bool calculateGrade, bool isForTutee) {
  const auto lastAttempt = isForTutee ? ActivityManagerTutee::GetLastAttemptActivity
                                      : ActivityManager::GetLastAttemptActivity;
  return static_cast<float>(WeightedSum(nodeId, [&](std::uint64_t id) -> NodeSum {
    const auto page = content.FindPageByNode(id);
    if (!page) return {};
    if (auto parts = SharesOf(*page->pageNode)) return {.parts = std::move(*parts)};
    return {.value = ScoreOf(lastAttempt(id).get(), calculateGrade)};
  }));
}

Routine StoreForTutees(std::uint64_t nodeId, std::function<void()> done) {
  AppController& app = AppController::Current();
  // A copy, since the syncs below change the selection.
  const std::string selected = app.currentTuteeUsername;
  if (const auto tutees = co_await FetchActiveTutees()) {
    for (const std::string& tutee : *tutees) {
      co_await app.CallTuteeSync(tutee, std::bind_front(StoreFigures, nodeId, tutee));
    }
    // Not awaited, so `done` may run before the earlier tutee is back. Without a list the
    // selection was never changed and needs no return.
    app.CallTuteeSync(selected, {});
  }
  if (done) done();
}

}  // namespace VostDigital::TavioStudio::Evolution
