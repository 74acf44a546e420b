/*
 * Finishes an attempt when its time limit runs out. Enforce records the limit and starts a routine
 * that checks the latest attempt about once a second until the end is reached.
 * InitializeScheduleFinishActivity does the same for loaded attempts that are still running.
 */
#include <algorithm>

#include "prefs/tavio_player_prefs.h"
#include "records/activities/internal/activity_manager_internal.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio {

RoutineHandle ActivityManagerInternal::ScheduleFinishActivity(
    std::uint64_t nodeId, DateTime dateEnd, ActivityFinishedStatus finishedStatus) {
  // Converted because the routine compares the end with UtcNow().
  const TimeLimit limit{dateEnd.ToUniversalTime(), finishedStatus};
  return StartRoutine(ScheduleFinishActivityCoroutine(nodeId, limit));
}

void ActivityManagerInternal::InitializeScheduleFinishActivity() {
  for (const auto& attempt : activityCollection().collection) {
    // A timer finishes the latest attempt, which must not get the limit of an abandoned one.
    const std::uint64_t nodeId = attempt->pageNode.id;
    if (attempt->status != ActivityStatus::INITIATED || attempt != GetLastAttemptActivity(nodeId)) {
      continue;
    }
    if (const auto limit = LimitOfLoadedAttempt(*NodeOf(nodeId), *attempt)) Enforce(nodeId, *limit);
  }
}

void ActivityManagerInternal::DeleteAll() { sync.DeleteAll(); }

void ActivityManagerInternal::DeleteConfirmed() { sync.DeleteConfirmed(); }

void ActivityManagerInternal::Enforce(std::uint64_t nodeId, const TimeLimit& limit) {
  AppState& app = AppState::Current();
  // The end of an event is stored under the node shown now, other limits under the activity's own
  // node.
  TavioPlayerPrefsByNode::SetString(limit.isEventEnd ? app.currentNodeId : nodeId, "dateLimit",
                                    ExtensionUtils::ToISOString(limit.end));
  // Cleared once the limit is in force, so that a later start is not given the same event again.
  app.ClearLastTeamEventDispatched();
  ScheduleFinishActivity(nodeId, limit.end, limit.status);
}

Routine ActivityManagerInternal::ScheduleFinishActivityCoroutine(std::uint64_t nodeId,
                                                                 TimeLimit limit) {
  if (limit.end.isZero()) co_return;
  const auto timed = GetLastAttemptActivity(nodeId);
  // A limit already past when it is loaded still waits one second and passes the checks before the
  // attempt is finished. The attempt is looked up anew at each poll, since the records can be
  // replaced during a wait.
  do {
    co_await WaitForSeconds(1);
    if (!isInUse()) co_return;
    const auto attempt = GetLastAttemptActivity(nodeId);
    if (!attempt || attempt->isOver()) co_return;
    // Between two polls, another attempt has begun with a limit of its own.
    if (timed && attempt->attempt != timed->attempt && attempt->isCountdown()) co_return;
  } while (DateTime::UtcNow() < limit.end);

  const auto activity = NodeOf(nodeId);
  // The next page is asked for only if the learner is on one of this activity's items when the
  // time runs out.
  const bool isItemShown = std::ranges::any_of(activity->children, [](const auto& item) {
    return item->id == AppState::Current().currentNodeId;
  });
  FinishActivity(nodeId, {.openNext = isItemShown, .finishedStatus = limit.status});
}

}  // namespace VostDigital::TavioStudio
