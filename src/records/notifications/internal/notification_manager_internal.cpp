#include "records/notifications/internal/notification_manager_internal.h"

#include <algorithm>
#include <vector>

#include <fmt/ranges.h>

#include "foundation/model/notifications.h"
#include "records/notifications/notification_manager.h"
#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio {
namespace {

template <class Item>
std::string JoinedIds(const std::vector<Item>& items) {
  std::vector<std::uint32_t> ids(items.size());
  std::ranges::transform(items, ids.begin(), &Item::id);
  return fmt::to_string(fmt::join(ids, ","));
}

}  // namespace

std::list<NotificationList>& NotificationManagerInternal::lists() {
  if (const auto& appData = AppState::Current().appData) {
    for (const LanguageData& language : appData->langs) ListOf(language.code);
  }
  return lists_;
}

NotificationList& NotificationManagerInternal::ListOf(const std::string& languageCode) {
  const auto found = std::ranges::find(lists_, languageCode, &NotificationList::languageCode);
  return found != lists_.end() ? *found : lists_.emplace_back(owner(), languageCode);
}

bool NotificationManagerInternal::Serialize() {
  bool saved = LocalCopy::IsKept();
  for (NotificationList& list : lists()) saved &= list.Save();
  return saved;
}

void NotificationManagerInternal::Delete(void (NotificationList::*deletion)(), bool triggerUpdate) {
  StopRoutines();
  for (NotificationList& list : lists()) (list.*deletion)();
  if (triggerUpdate && mayRefetch()) UpdateNotifications(AppState::Current(), false);
}

bool NotificationManagerInternal::IsDirty() {
  return std::ranges::any_of(lists(), &NotificationList::IsDirty);
}

bool NotificationManagerInternal::hasUnsavedWork() const {
  return std::ranges::any_of(
      lists_, [](const NotificationList& list) { return list.file.isUnsaved() && list.IsDirty(); });
}

RoutineHandle NotificationManagerInternal::UpdateNotifications(Component& target, bool fromZero) {
  if (isGettingData()) return {};
  update_ = Own(target.StartRoutine(UpdateNotificationsCoroutine(fromZero)));
  return update_;
}

Routine NotificationManagerInternal::UpdateNotificationsCoroutine(bool fromZero) {
  // The reply is for this list, whatever the language is by then.
  NotificationList& list = ListOf(AppState::Current().currentLanguageCode);
  list.ExpectReply();
  fetch_ = Own(RuntimeServerManager::GetNotifications(
      AppState::Current(), owner().appId, list.languageCode(), username(),
      fromZero ? 0 : list.LastId(), [this, &list, fromZero](const std::string& error) {
        if (!error.empty()) return Log::Error("{}", error);
        TakeReply(list, *RuntimeServerManager::getNotificationsResponse(), fromZero);
      }));
  co_await RoutineHandle(fetch_);
  if (IsDirty()) co_await PostDirtyNotificationItems();
}

void NotificationManagerInternal::TakeReply(NotificationList& list, const NotificationData& reply,
                                            bool fromZero) {
  const bool isFirst = list.LastId() == 0 && !list.file.exists();
  if (!list.Take(reply, fromZero) && !isFirst) return;
  Log::Debug("UpdateNotifications new: [{}] deleted: [{}]", JoinedIds(reply.content),
             JoinedIds(reply.deleted));
  Announce();
}

RoutineHandle NotificationManagerInternal::PostDirtyNotificationItems() {
  lastPost_ = StartRoutine(PostAfter(lastPost_));
  return lastPost_;
}

Routine NotificationManagerInternal::WaitForPostCoroutine() const {
  while (lastPost_.isRunning()) co_await RoutineHandle(lastPost_);
}

Routine NotificationManagerInternal::PostAfter(RoutineHandle earlier) {
  // Side by side, the older status could reach the server last.
  if (earlier.isRunning()) co_await earlier;

  NotificationStatusCollection body;
  for (const NotificationList& list : lists()) {
    for (const NotificationContent& notification : list.file.data().content) {
      if (notification.dirty) body.collection.push_back({notification.id, notification.status});
    }
  }
  if (body.collection.empty() || !owner().isSignedIn()) co_return;

  co_await Own(RuntimeServerManager::PostNotificationStatus(
      AppState::Current(), owner().appId, username(), body,
      [this, sent = body.collection](const std::string& error) {
        if (!error.empty()) return Log::Error("{}", error);
        for (NotificationList& list : lists_) list.Confirm(sent);
        Serialize();
      }));
}

void NotificationManagerInternal::SetNotificationStatus(std::uint32_t id,
                                                        NotificationStatus status) {
  for (NotificationList& list : lists()) {
    auto& content = list.file.data().content;
    const auto found = std::ranges::find(content, id, &NotificationContent::id);
    if (found == content.end()) continue;
    if (found->status == status) return;
    found->status = status;
    found->dirty = true;
    return Announce();
  }
}

void NotificationManagerInternal::Announce() {
  Serialize();
  if (!owner().isSignedIn()) return;
  NotificationManager::UpdateAppBadgeNumber();
  NotificationManager::OnNotificationsUpdate().Invoke();
}

}  // namespace VostDigital::TavioStudio
