/*
 * Ends attempts: fills the gaps, settles the status, grades and saves, then posts and returns to
 * the activity's page if asked. FinishActivity takes the node's latest attempt and hands it to
 * Conclude, which may first call FlunkActivity for the unanswered items. SetRedoActivity reaches
 * the same path from a dialog button, with the redo flag set. The user's role, the tutor-only
 * items and lateness together decide the final status.
 */
#include "device/dialogs.h"
#include "engine/core/runtime.h"
#include "records/activities/internal/activity_manager_internal.h"
#include "records/activities/internal/grading.h"
#include "records/progress/progress_manager.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio {

void ActivityManagerInternal::FinishActivity(std::uint64_t nodeId, const Finishing& how) {
  Log::Debug("FinishActivity({})", nodeId);
  if (const auto attempt = GetLastAttemptActivity(nodeId)) {
    const auto page = AppState::Current().FindPageByNode(nodeId);
    const PageNodeFK& activity = page ? *page->pageNode : attempt->pageNode;
    // Any other attempt, such as one already FINISHED, is not concluded again, but the posting and
    // the return to the page below still take place.
    if (attempt->status == ActivityStatus::INITIATED || AwaitsThisTutor(*attempt, activity)) {
      Conclude(*attempt, activity, how);
    }
  }
  if (how.postDirtyItems) AppState::Current().PostAllDirtyData();
  if (how.openNext) ReturnToActivityPage(nodeId);
}

void ActivityManagerInternal::FlunkActivity(std::uint64_t nodeId, bool sendActivity,
                                            bool sendProgress) {
  Log::Debug("FlunkActivity({})", nodeId);
  const auto attempt = GetLastAttemptActivity(nodeId);
  const auto page = AppState::Current().FindPageByNode(nodeId);
  // Without the activity's page, every answer would look lost.
  if (!attempt || !page) return;

  DropAnswersToLostPages(*attempt);
  for (const auto& item : page->pageNode->children) {
    // With item A answered, B tutor-only and C unanswered, a player's call fills only C, while a
    // tutor's fills B as well. An item that gets just a visit still has no answer, so a second
    // call visits it again.
    if ((item->onlyTutor && !isTutor()) || attempt->FindItemAnswer(item->pageData.id)) continue;
    if (sendActivity) AddActivityItemAnswer(nodeId, MakeFillerAnswer(*item));
    if (sendProgress) ProgressManager::AddProgressNodeItem(item->id);
  }
}

void ActivityManagerInternal::SetRedoActivity(std::uint64_t nodeId, bool openNext,
                                              bool postDirtyItems,
                                              ActivityFinishedStatus finishedStatus) {
  Log::Debug("SetRedoActivity({})", nodeId);
  const Finishing how{.openNext = openNext,
                      .postDirtyItems = postDirtyItems,
                      .finishedStatus = finishedStatus,
                      .setRedoStatus = true};
  // A button runs these actions later, so they hold copies of their values and are given the
  // internal as an argument instead of capturing `this`.
  const auto reprove = [nodeId, how](auto& internal) { internal.FinishActivity(nodeId, how); };
  const auto cancel = [nodeId](auto& internal) { internal.OpenActivityPage(nodeId); };
  Service<Dialogs>().Show({AppState::GetI18n("app.activity"),
                           AppState::GetI18n("app.reprove.activity"),
                           {AppState::GetI18n("app.reprove"), LeavingItemTo(reprove)},
                           DialogButton{AppState::GetI18n("app.cancel"), LeavingItemTo(cancel)}});
}

void ActivityManagerInternal::ResetActivityAttempt(std::uint64_t nodeId) {
  Log::Debug("ResetActivityAttempt({})", nodeId);
  if (const auto attempt = GetLastAttemptActivity(nodeId)) {
    // Only the item answers go; the attempt itself stays, with its status.
    attempt->activityItemAnswers.clear();
    SaveChangeTo(*attempt);
  }
}

std::shared_ptr<const PageNodeFK> ActivityManagerInternal::NodeOf(std::uint64_t nodeId) {
  const auto page = AppState::Current().FindPageByNode(nodeId);
  return page ? page->pageNode : std::make_shared<PageNodeFK>();
}

bool ActivityManagerInternal::AwaitsThisTutor(const ActivityAnswer& attempt,
                                              const PageNodeFK& activity) const {
  // PENDING alone is not enough, because Conclude also gives it to a late attempt of an activity
  // that has no tutor-only item.
  return attempt.status == ActivityStatus::PENDING && isTutor() && HasTutorOnlyItem(activity);
}

void ActivityManagerInternal::Conclude(ActivityAnswer& attempt, const PageNodeFK& activity,
                                       const Finishing& how) {
  using enum ActivityFinishBehaviour;
  const ActivityFinishBehaviour fill = activity.activityFinishBehaviour;
  const bool sendActivity = fill == SEND_ACTIVITY || fill == SEND_FULL;
  const bool sendProgress = fill == SEND_PROGRESS || fill == SEND_FULL;
  // Filling comes before the grading below, so that the empty answers are there by then.
  // FlunkActivity looks up the latest attempt again by node, so `attempt` must be that one.
  if (sendActivity || sendProgress) FlunkActivity(activity.id, sendActivity, sendProgress);

  attempt.status = StatusAfterFinish(activity, how.setRedoStatus);
  attempt.finishedStatus = how.finishedStatus;
  Log::Message("{}", activity.passingGrade);
  // Lateness overrides the result above: an attempt just set to FINISHED and NORMAL ends as
  // PENDING with its kind of lateness. The check must therefore follow the two assignments.
  if (const auto lateness =
          LatenessOf(attempt, activity, AppState::Current().lastTeamEventDispatched.get())) {
    attempt.status = ActivityStatus::PENDING;
    attempt.finishedStatus = *lateness;
  }
  GradeAttempt(attempt, activity, how.defaultgrade);
  attempt.showWarning = !attempt.pageNode.dateLimit.empty();
  attempt.localDate = ExtensionUtils::ToISOString(DateTime::UtcNow());
  // Saving comes last, so that status, grade and date are stored together.
  SaveChangeTo(attempt);
}

ActivityStatus ActivityManagerInternal::StatusAfterFinish(const PageNodeFK& activity,
                                                          bool setRedoStatus) const {
  const bool needsTutor = HasTutorOnlyItem(activity);
  if (setRedoStatus) {
    // A redo takes both a tutor and a tutor-only item; otherwise the default below applies. With a
    // tutor-only item, a player's finish gives PENDING and a tutor's FINISHED. Without one, both
    // give FINISHED.
    if (needsTutor && isTutor()) return ActivityStatus::REDO;
    Log::Warning(
        "The activity will be finished with the default status because the user does not have "
        "permission to change its value to REDO.");
  }
  return needsTutor && !isTutor() ? ActivityStatus::PENDING : ActivityStatus::FINISHED;
}

void ActivityManagerInternal::DropAnswersToLostPages(ActivityAnswer& attempt) {
  const auto isLost = [](const auto& answer) {
    return !AppState::Current().FindPage(answer->pageData.id);
  };
  // Saved only when an answer was removed, so a call that finds nothing lost causes no write.
  if (std::erase_if(attempt.activityItemAnswers, isLost) > 0) SaveChangeTo(attempt);
}

}  // namespace VostDigital::TavioStudio
