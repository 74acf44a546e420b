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
#include "state/app_state.h"

namespace VostDigital::TavioStudio::Sample {
namespace {

std::vector<std::uint64_t> IdsIn(std::string_view text) {
  std::vector<std::uint64_t> ids;
  for (const std::string_view idText : Split(text, ',')) {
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

Stage StageOfPage(std::uint64_t nodeId) {
  const auto page = AppState::Current().FindPageByNode(nodeId);
  if (page && page->kind() == PageKind::Activity) {
    return StageOf(ActivityManager::GetLastAttemptActivity(nodeId).get());
  }
  return IsVisited(nodeId) ? Stage::Finished : Stage::NotStarted;
}

// Of the pages, and then of the objects on them.
struct Tally {
  bool any = false, all = true;

  void Add(Stage stage) {
    any = any || stage != Stage::NotStarted;
    all = all && stage == Stage::Finished;
  }
  Stage stage() const {
    if (!any) return Stage::NotStarted;
    return all ? Stage::Finished : Stage::UnderWay;
  }
};

}  // namespace

REFLECT(ProgressMark) {
  REFLECT_FIELD(progress);
  REFLECT_FIELD(completion);
  REFLECT_FIELD(OnFinished);
  REFLECT_FIELD(OnUnderWay);
  REFLECT_FIELD(OnNotStarted);
  REFLECT_OPERATION(Check);
}

void ProgressMark::Check() const {
  if (!progress) return;
  Tally tally;
  for (const std::uint64_t nodeId : IdsIn(progress->progressLink().ToString())) {
    tally.Add(StageOfPage(nodeId));
  }
  for (const std::uint64_t objectId : IdsIn(completion)) {
    tally.Add(IsCompleted(objectId) ? Stage::Finished : Stage::NotStarted);
  }
  switch (tally.stage()) {
    case Stage::NotStarted:
      OnNotStarted.Invoke();
      break;
    case Stage::UnderWay:
      OnUnderWay.Invoke();
      break;
    case Stage::Finished:
      OnFinished.Invoke();
      break;
  }
}

}  // namespace VostDigital::TavioStudio::Sample
