/*
 * Raises the event that fits the work shown for the node of a link. Check has the controller grade
 * a node that is not an activity, and takes an activity by the stage of its last attempt.
 * AsksOnlyOpinions then decides whether an attempt that is over is reported with its grade or just
 * as answered.
 */
#include "sample/scripts/work_grade.h"

#include <algorithm>

#include "app/app_controller.h"
#include "engine/reflection/reflect.h"
#include "sample/scripts/stage.h"
#include "sample/scripts/whose_work.h"

namespace VostDigital::TavioStudio::Sample {

REFLECT(WorkGrade) {
  REFLECT_FIELD(link);
  REFLECT_FIELD(OnGrade);
  REFLECT_FIELD(OnNotDone);
  REFLECT_FIELD(OnUnderWay);
  REFLECT_FIELD(OnWaiting);
  REFLECT_FIELD(OnAnswered);
  REFLECT_OPERATION(Check);
}

void WorkGrade::Check() const {
  if (!link || !link->isReady()) return;
  const std::uint64_t nodeId = link->activityNodeId();
  const AppController& app = AppController::Current();
  const auto page = app.FindPageByNode(nodeId);
  if (!page || page->kind() != PageKind::Activity) {
    OnGrade.Invoke(app.GetEvolution(nodeId, true, WhoseWork::IsLearners()));
    return;
  }
  const auto attempt = WhoseWork::LastAttempt(nodeId);
  // Reads the attempt without testing it for null, so call it only where there is one.
  const auto graded = [&] {
    if (AsksOnlyOpinions(nodeId)) return OnAnswered.Invoke();
    OnGrade.Invoke(attempt->grade);
  };
  switch (StageOf(attempt.get())) {
    case Stage::NotStarted:
      // An attempt that the server ended for lack of time has its grade.
      if (attempt) {
        graded();
      } else {
        OnNotDone.Invoke();
      }
      break;
    case Stage::UnderWay:
      OnUnderWay.Invoke();
      break;
    case Stage::Waiting:
      OnWaiting.Invoke();
      break;
    case Stage::Finished:
      graded();
      break;
  }
}

bool AsksOnlyOpinions(std::uint64_t activityNodeId) {
  const AppController& app = AppController::Current();
  const auto page = app.FindPageByNode(activityNodeId);
  // An activity without items is ruled out here, since all_of is true for an empty list and would
  // make it a survey.
  if (!page || page->kind() != PageKind::Activity || page->pageNode->children.empty()) return false;
  return std::ranges::all_of(page->pageNode->children, [&](const auto& child) {
    const auto item = app.FindPageByNode(child->id);
    // An item whose page is not found counts as no survey, so the activity keeps its grade.
    return item && item->kind() == PageKind::Survey;
  });
}

}  // namespace VostDigital::TavioStudio::Sample
