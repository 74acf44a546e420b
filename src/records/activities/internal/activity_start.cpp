/*
 * Opens an activity for a new attempt, to go on with an earlier one, or for review. StartActivity
 * and ReviewActivity fill run_, which the navigation reads. StartActivity either takes up the
 * latest attempt in the store or adds a new one, depending on that attempt's status and the
 * activity's behaviour for a running attempt. The item list has to be in run_ before that choice,
 * because both paths may reorder or shorten it.
 */
#include "foundation/text/strings.h"
#include "records/activities/internal/activity_manager_internal.h"
#include "records/activities/internal/grading.h"
#include "records/progress/progress_manager.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio {

bool ActivityManagerInternal::CanStartActivity(std::uint64_t nodeId) {
  Log::Debug("CanStartActivity({})", nodeId);
  const auto page = PageToOpen(nodeId, "start");
  if (!page || IsClosed(*page->pageNode)) return false;

  const auto latest = GetLastAttemptActivity(nodeId);
  const auto& appData = AppState::Current().appData;
  const std::uint32_t maxAttempts = appData ? appData->maxAttempts : 0;
  // A maximum of 0 sets no limit. With a maximum of 3, a latest attempt numbered 2 allows another,
  // while number 3 passes only if it is INITIATED, REDO or waiting for this tutor.
  if (!latest || maxAttempts == 0 || latest->attempt < maxAttempts) return true;
  return latest->status == ActivityStatus::INITIATED || latest->status == ActivityStatus::REDO ||
         AwaitsThisTutor(*latest, *page->pageNode);
}

std::shared_ptr<ActivityAnswer> ActivityManagerInternal::StartActivity(std::uint64_t nodeId,
                                                                       bool openNext) {
  Log::Debug("StartActivity({})", nodeId);
  // Emptied before the checks, so a refused start leaves no earlier run behind.
  run_ = {};
  const auto page = PageToOpen(nodeId, "start");
  if (!page) return nullptr;
  const AppState& app = AppState::Current();
  const PageNodeFK& activity = *page->pageNode;
  run_.currentActivityPageData = page;
  run_.currentActivityChildren = ItemsToRun(activity, isTutor());

  const auto latest = GetLastAttemptActivity(nodeId);
  bool continues = latest && AwaitsThisTutor(*latest, activity);
  std::optional<TimeLimit> limit;
  if (latest && latest->status == ActivityStatus::INITIATED) {
    continues = SettleRunningAttempt(activity, openNext);
  } else if (!continues) {
    limit = LimitOfNewAttempt(activity, app.lastTeamEventDispatched.get());
  }

  Log::Message("current activity answer page node id {}", app.currentNodeId);
  if (continues) {
    // The attempts are looked up again here, since settling the running one may have changed it.
    TakeUpLatestAttempts(nodeId);
  } else {
    BeginAttempt(activity, limit);
  }
  if (openNext) Next(nodeId, true);
  return run_.currentActivityAnswer;
}

std::shared_ptr<ActivityAnswer> ActivityManagerInternal::ReviewActivity(std::uint64_t nodeId,
                                                                        bool openNext) {
  Log::Debug("ReviewActivity({})", nodeId);
  run_ = {};
  const auto page = PageToOpen(nodeId, "review");
  if (!page) return nullptr;

  run_.currentActivityPageData = page;
  TakeUpLatestAttempts(nodeId);
  // The list depends on the attempt under review, so TakeUpLatestAttempts has to come first. That
  // attempt is null if there is none.
  run_.currentActivityChildren =
      ItemsToReview(*page->pageNode, run_.currentActivityAnswer.get(), isTutor());
  if (openNext) Next(nodeId, true);
  return run_.currentActivityAnswer;
}

// Gives the node's page, or null with a logged reason. The earlier attempts have to be known
// because BeginAttempt numbers a new one from the latest in the store.
std::shared_ptr<PageData> ActivityManagerInternal::PageToOpen(std::uint64_t nodeId,
                                                              std::string_view verb) {
  const AppState* app = AppState::instance();
  if (!app || IsBlank(app->appId)) {
    Log::Error("Will not {} activity because AppId is null.", verb);
    return nullptr;
  }
  if (IsBlank(username())) {
    Log::Error("Will not {} activity because current logged in user is null.", verb);
    return nullptr;
  }
  if (!KnowsAllAttempts()) {
    Log::Error("Will not {} activity because the earlier attempts are not known.", verb);
    return nullptr;
  }
  auto page = app->FindPageByNode(nodeId);
  if (!page) Log::Error("Will not {} activity because node {} has no page.", verb, nodeId);
  return page;
}

// Tells whether the running attempt goes on. After false, StartActivity begins a new attempt;
// after true, it takes up the one reset or continued here.
bool ActivityManagerInternal::SettleRunningAttempt(const PageNodeFK& activity, bool openNext) {
  Log::Message("{} {}", fmt::underlying(activity.activityBehaviour),
               AppState::Current().currentNodeId);
  switch (activity.activityBehaviour) {
    case RunningAttemptBehaviour::DEFAULT:
    case RunningAttemptBehaviour::FINISHATTEMPT:
      FinishActivity(activity.id, {.openNext = openNext});
      return false;
    case RunningAttemptBehaviour::RESETATTEMPT:
      ResetActivityAttempt(activity.id);
      return true;
    case RunningAttemptBehaviour::CONTINUEFROMLASTITEM:
      ContinueFromLastItem(activity);
      return true;
  }
  return false;
}

void ActivityManagerInternal::ContinueFromLastItem(const PageNodeFK& activity) {
  const AppState& app = AppState::Current();
  const auto attempt = GetLastAttemptActivity(activity.id);
  DropAnswersToLostPages(*attempt);

  ActivityItems& items = run_.currentActivityChildren.value();
  // The last answered item becomes the current one, so Next opens the item after it: with 2 of 5
  // answered, index 1 is current and index 2 opens. With none answered the item stays unset, as
  // answered - 1 would wrap around.
  if (const std::size_t answered = MoveAnsweredItemsFirst(items, *attempt); answered > 0) {
    run_.currentActivityItemPageData = app.FindPageByNode(items[answered - 1]->id);
  }
  if (const auto limit = LimitOfContinuedAttempt(activity, app.lastTeamEventDispatched.get())) {
    Enforce(activity.id, *limit);
  }
}

void ActivityManagerInternal::BeginAttempt(const PageNodeFK& activity,
                                           const std::optional<TimeLimit>& limit) {
  // Looked up before AddAttempt, after which the new attempt is itself the latest. A previous
  // attempt 2 makes this one 3; the first is 1.
  const auto previous = GetLastAttemptActivity(activity.id);
  const auto attempt = std::make_shared<ActivityAnswer>();
  attempt->app.id = AppState::Current().appId;
  attempt->pageNode = activity;
  attempt->attempt = previous ? previous->attempt + 1 : 1;
  attempt->status = ActivityStatus::INITIATED;
  attempt->username = username();
  attempt->startLocalDate = ExtensionUtils::ToISOString(DateTime::UtcNow());
  if (limit) attempt->dateLimit = ExtensionUtils::ToISOString(limit->end);
  Log::Message("{} <<<<< Start Activity", attempt->marker);
  Log::Message("{}", attempt->dateLimit);

  run_.currentActivityAnswer = attempt;
  run_.previousActivityAnswer = previous;
  // The attempt has to be in the store before the next steps: the timer and AddActivityItemAnswer
  // both look up the node's latest attempt and would otherwise get the previous one.
  AddAttempt(attempt);
  if (limit) Enforce(activity.id, *limit);
  if (previous && activity.activityStartBehaviour == ActivityStartBehaviour::REDOJUSTWRONG) {
    CarryOverRightAnswers(activity.id, *previous);
  }
}

void ActivityManagerInternal::CarryOverRightAnswers(std::uint64_t nodeId,
                                                    const ActivityAnswer& previous) {
  for (const auto& answer : previous.activityItemAnswers) {
    // An answer to a page that is gone would earn a point for nothing.
    const auto page = AppState::Current().FindPage(answer->pageData.id);
    if (!answer->isRight() || !page) continue;
    // With 3 of 5 items right, the run keeps 2 items while the new attempt starts out with 3
    // answers.
    RemoveItemOfPage(run_.currentActivityChildren.value(), page->id);
    AddActivityItemAnswer(nodeId, MakeCarriedAnswer(*answer));
    ProgressManager::AddProgressNodeItem(page->pageNode->id);
  }
}

void ActivityManagerInternal::TakeUpLatestAttempts(std::uint64_t nodeId) {
  run_.currentActivityAnswer = GetLastAttemptActivity(nodeId);
  run_.previousActivityAnswer = GetSecondLastAttemptActivity(nodeId);
}

}  // namespace VostDigital::TavioStudio
