/*
 * Works out one stage for a row from two lists of ids, the nodes of its progress link and the
 * objects in `completion`, and raises the event of that stage. Each id is turned into a Stage from
 * what the managers hold at that moment, and a Tally folds the stages together. Nothing is kept
 * between calls, so a change in the records shows at the next Check.
 */
#include "sample/scripts/progress_mark.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/reflection/reflect.h"
#include "foundation/text/numbers.h"
#include "foundation/text/strings.h"
#include "records/activities/activity_manager.h"
#include "records/progress/progress_manager.h"
#include "sample/scripts/stage.h"
#include "sample/scripts/whose_work.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio::Sample {
namespace {

std::vector<std::uint64_t> IdsIn(std::string_view text) {
  std::vector<std::uint64_t> ids;
  for (const std::string_view idText : Split(text, ',')) {
    // A part that does not parse as an unsigned number is left out, and the ids around it still
    // count.
    if (const auto id = ParseInteger<std::uint64_t>(idText)) ids.push_back(*id);
  }
  return ids;
}

bool IsVisited(std::uint64_t nodeId) {
  const auto& items = ProgressManager::progressNodeCollection().collection;
  return std::ranges::find(items, nodeId, &ProgressNodeItem::pageNodeId) != items.end();
}

bool IsCompleted(std::uint64_t pageObjectId) {
  const auto& items = ProgressManager::progressObjectCollection().collection;
  return std::ranges::find(items, pageObjectId, &ProgressObjectItem::pageObjectId) != items.end();
}

bool IsActivity(std::uint64_t nodeId) {
  const auto page = AppState::Current().FindPageByNode(nodeId);
  return page && page->kind() == PageKind::Activity;
}

Stage StageOfPage(std::uint64_t nodeId) {
  // The activity test comes first, so that a visit to an activity without an attempt leaves it
  // NotStarted, which is what StageOf makes of a null attempt.
  if (IsActivity(nodeId)) return StageOf(WhoseWork::LastAttempt(nodeId).get());
  return IsVisited(nodeId) ? Stage::Finished : Stage::NotStarted;
}

// Of the pages, and then of the objects on them. Those that wait for the tutor are done for the
// learner, and not finished.
struct Tally {
  bool any = false, waits = false, all = true;

  void Add(Stage stage) {
    any = any || stage != Stage::NotStarted;
    waits = waits || stage == Stage::Waiting;
    all = all && (stage == Stage::Finished || stage == Stage::Waiting);
  }
  // `any` is asked before `all`, which is still true when nothing was added: an empty tally is
  // NotStarted. Finished with NotStarted gives UnderWay, and Finished with Waiting gives Waiting.
  Stage stage() const {
    if (!any) return Stage::NotStarted;
    if (!all) return Stage::UnderWay;
    return waits ? Stage::Waiting : Stage::Finished;
  }
};

}  // namespace

REFLECT(ProgressMark) {
  REFLECT_FIELD(progress);
  REFLECT_FIELD(completion);
  REFLECT_FIELD(OnFinished);
  REFLECT_FIELD(OnUnderWay);
  REFLECT_FIELD(OnWaiting);
  REFLECT_FIELD(OnNotStarted);
  REFLECT_OPERATION(Check);
}

void ProgressMark::Check() const {
  if (!progress) return;
  // Of a learner's work the attempts alone are known: the visits and the objects completed are
  // the player's own.
  const bool isLearners = WhoseWork::IsLearners();
  Tally tally;
  for (const std::uint64_t nodeId : IdsIn(progress->progressLink().ToString())) {
    if (!isLearners || IsActivity(nodeId)) tally.Add(StageOfPage(nodeId));
  }
  for (const std::uint64_t objectId : IdsIn(isLearners ? "" : completion)) {
    // An object weighs as much as a page: a visited page with one of its two objects completed
    // adds Finished, Finished and NotStarted, which makes UnderWay.
    tally.Add(IsCompleted(objectId) ? Stage::Finished : Stage::NotStarted);
  }
  switch (tally.stage()) {
    case Stage::NotStarted:
      OnNotStarted.Invoke();
      break;
    case Stage::UnderWay:
      OnUnderWay.Invoke();
      break;
    case Stage::Waiting:
      OnWaiting.Invoke();
      break;
    case Stage::Finished:
      OnFinished.Invoke();
      break;
  }
}

}  // namespace VostDigital::TavioStudio::Sample
