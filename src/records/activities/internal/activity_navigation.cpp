/*
 * Moves the learner through the items of the running activity and back to the activity's page. The
 * current place is not stored as a number: it is looked up from the item page and the item list in
 * run_, so Next and Previous move by having OpenItem swap that page. At either end they can hand
 * over to LeaveItems, which may ask before the attempt is finished or aborted.
 */
#include <algorithm>
#include <utility>

#include "device/dialogs.h"
#include "engine/core/runtime.h"
#include "records/activities/internal/activity_manager_internal.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio {

bool ActivityManagerInternal::Next(std::uint64_t answerNodeId, bool finishIfLast) {
  // With no item open, position() is -1, so next is 0 and the first item opens. With the last of 3
  // items open, next is 3, which opens nothing, unless the learner stands on the activity's page:
  // then it steps back to 2.
  std::ptrdiff_t next = position() + 1;
  // From the activity's page, a learner who has answered everything sees the last item again.
  if (AppState::Current().currentNodeId == answerNodeId && next == itemCount() && next > 0) --next;
  if (next < itemCount()) return OpenItem(next);

  if (finishIfLast) {
    LeaveItems(answerNodeId, [answerNodeId](ActivityManagerInternal& internal) {
      internal.FinishActivity(answerNodeId, {.openNext = true});
    });
  }
  return false;
}

bool ActivityManagerInternal::Previous(std::uint64_t nodeId, bool abortIfFirst) {
  if (position() > 0) return OpenItem(position() - 1);

  if (abortIfFirst) {
    LeaveItems(nodeId, [nodeId](ActivityManagerInternal& internal) {
      internal.AbortActivityAttempt(nodeId);
    });
  }
  return false;
}

bool ActivityManagerInternal::IsCurrentActivityItemTheFirst() const { return position() == 0; }

bool ActivityManagerInternal::IsCurrentActivityItemTheLast() const {
  // The check for a list matters: without one, itemCount() is 0 and position() + 1 is 0 too.
  return run_.currentActivityChildren && itemCount() == position() + 1;
}

void ActivityManagerInternal::AbortActivityAttempt(std::uint64_t nodeId) {
  Log::Debug("AbortActivityAttempt({})", nodeId);
  ReturnToActivityPage(nodeId);
}

std::ptrdiff_t ActivityManagerInternal::position() const {
  if (!run_.currentActivityChildren || !run_.currentActivityItemPageData) return -1;
  const ActivityItems& items = *run_.currentActivityChildren;
  const auto found =
      std::ranges::find(items, run_.currentActivityItemPageData->pageNode->id, &PageNodeFK::id);
  return found == items.end() ? -1 : found - items.begin();
}

std::ptrdiff_t ActivityManagerInternal::itemCount() const {
  return run_.currentActivityChildren ? std::ssize(*run_.currentActivityChildren) : 0;
}

bool ActivityManagerInternal::OpenItem(std::ptrdiff_t position) {
  AppState& app = AppState::Current();
  const std::uint64_t itemId = run_.currentActivityChildren.value()[position]->id;
  auto page = app.FindPageByNode(itemId);
  if (!page) {
    Log::Error("Could not find page with node id {}", itemId);
    return false;
  }
  run_.currentActivityItemPageData = std::move(page);
  app.LoadPageByNode(itemId, {});
  return true;
}

void ActivityManagerInternal::OpenActivityPage(std::uint64_t nodeId) {
  run_.currentActivityItemPageData = nullptr;
  AppState::Current().LoadPageByNode(nodeId, {});
}

void ActivityManagerInternal::ReturnToActivityPage(std::uint64_t nodeId) {
  if (AppState::Current().currentNodeId != nodeId) OpenActivityPage(nodeId);
}

void ActivityManagerInternal::LeaveItems(std::uint64_t nodeId, Action leave) {
  // An attempt that is over, and not waiting for this tutor, leaves nothing to decide, so the
  // activity's page opens without a question.
  const auto attempt = GetLastAttemptActivity(nodeId);
  if (attempt && attempt->isOver() && !AwaitsThisTutor(*attempt, *NodeOf(nodeId))) {
    OpenActivityPage(nodeId);
    return;
  }
  Service<Dialogs>().Show({AppState::GetI18n("app.activity"),
                           AppState::GetI18n("app.finish.activity"),
                           {AppState::GetI18n("app.finish"), LeavingItemTo(std::move(leave))},
                           DialogButton{AppState::GetI18n("app.cancel")}});
}

std::function<void()> ActivityManagerInternal::LeavingItemTo(Action action) {
  // The dialog can outlast this object or its owner's session, so both are checked when the button
  // is pressed. The item is cleared before the action, which therefore finds position() at -1.
  return [self = Ref(this), action = std::move(action)] {
    if (!self || !self->isInUse()) return;
    self->run_.currentActivityItemPageData = nullptr;
    action(*self);
  };
}

}  // namespace VostDigital::TavioStudio
