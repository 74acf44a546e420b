#include "records/notifications/notification_manager.h"

#include "records/notifications/app_icon_badge.h"
#include "records/notifications/internal/notification_manager_internal.h"
#include "store/per_owner.h"

namespace VostDigital::TavioStudio {
namespace {

using NotificationInternals = PerOwner<NotificationManagerInternal>;

// Its listeners outlast a change of user.
struct NotificationEvents {
  Event<> updated;
};

}  // namespace

Event<>& NotificationManager::OnNotificationsUpdate() {
  return Service<NotificationEvents>().updated;
}

std::map<std::string, NotificationData> NotificationManager::notificationCollection() {
  std::map<std::string, NotificationData> collection;
  for (const NotificationList& list : NotificationInternals::Current().lists()) {
    collection.emplace(list.languageCode(), list.file.data());
  }
  return collection;
}

bool NotificationManager::isGettingData() {
  return NotificationInternals::Current().isGettingData();
}

std::string NotificationManager::GetNotificationsFilePath(const std::string& languageCode) {
  return NotificationList::PathOf(StoreOwner::Player(), languageCode);
}

bool NotificationManager::Serialize() { return NotificationInternals::Current().Serialize(); }

bool NotificationManager::Deserialize() {
  for (NotificationList& list : NotificationInternals::Current().lists()) list.file.Load();
  return LocalCopy::IsKept();
}

void NotificationManager::DeleteAll(bool triggerUpdate) {
  NotificationInternals::Current().Delete(&NotificationList::DeleteAll, triggerUpdate);
}

void NotificationManager::DeleteConfirmed(bool triggerUpdate) {
  NotificationInternals::Current().Delete(&NotificationList::DeleteConfirmed, triggerUpdate);
}

RoutineHandle NotificationManager::UpdateNotifications(Component& target, bool fromZero) {
  return NotificationInternals::Current().UpdateNotifications(target, fromZero);
}

std::uint32_t NotificationManager::GetLastNotificationId(const std::string& username,
                                                         const std::string& languageCode) {
  return NotificationInternals::With(
      StoreOwner::Member(username),
      [&](NotificationManagerInternal& store) { return store.ListOf(languageCode).LastId(); });
}

bool NotificationManager::MirrorNotifications(const std::string& username,
                                              const std::string& languageCode,
                                              const NotificationData& reply) {
  return NotificationInternals::With(
      StoreOwner::Member(username), [&](NotificationManagerInternal& store) {
        NotificationList& list = store.ListOf(languageCode);
        return list.Take(reply, false) ? list.Save() : !list.file.isUnsaved();
      });
}

bool NotificationManager::IsDirty() { return NotificationInternals::Current().IsDirty(); }

RoutineHandle NotificationManager::PostDirtyNotificationItems() {
  return NotificationInternals::Current().PostDirtyNotificationItems();
}

RoutineHandle NotificationManager::WaitForPost() {
  NotificationManagerInternal& store = NotificationInternals::Current();
  return store.StartRoutine(store.WaitForPostCoroutine());
}

void NotificationManager::SetNotificationStatus(std::uint32_t id, NotificationStatus status) {
  NotificationInternals::Current().SetNotificationStatus(id, status);
}

int NotificationManager::GetUnreadNotificationCount() {
  return NotificationInternals::Current()
      .ListOf(AppState::Current().currentLanguageCode)
      .UnreadCount();
}

void NotificationManager::UpdateAppBadgeNumber() {
  Log::Guard([] { AppIconBadge::SetApplicationIconBadgeNumber(GetUnreadNotificationCount()); });
}

}  // namespace VostDigital::TavioStudio
