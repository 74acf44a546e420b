#include "records/notifications/notification_manager.h"

#include "records/notifications/app_icon_badge.h"
#include "records/notifications/internal/notification_store.h"

namespace VostDigital::TavioStudio {
namespace {

using NotificationSlot = EngineSlot<NotificationStore>;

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
  for (const NotificationList& list : NotificationSlot::Current().lists()) {
    collection.emplace(list.languageCode(), list.file.data());
  }
  return collection;
}

bool NotificationManager::isGettingData() { return NotificationSlot::Current().isGettingData(); }

std::string NotificationManager::GetNotificationsFilePath(const std::string& languageCode) {
  return NotificationList::PathOf(StoreOwner::Player(), languageCode);
}

bool NotificationManager::Serialize() { return NotificationSlot::Current().Serialize(); }

bool NotificationManager::Deserialize() {
  for (NotificationList& list : NotificationSlot::Current().lists()) list.file.Load();
  return LocalCopy::IsKept();
}

void NotificationManager::DeleteAll(bool triggerUpdate) {
  NotificationSlot::Current().Delete(&NotificationList::DeleteAll, triggerUpdate);
}

void NotificationManager::DeleteConfirmed(bool triggerUpdate) {
  NotificationSlot::Current().Delete(&NotificationList::DeleteConfirmed, triggerUpdate);
}

RoutineHandle NotificationManager::UpdateNotifications(Component& target, bool fromZero) {
  return NotificationSlot::Current().UpdateNotifications(target, fromZero);
}

std::uint32_t NotificationManager::GetLastNotificationId(const std::string& username,
                                                         const std::string& languageCode) {
  return NotificationSlot::With(StoreOwner::Member(username), [&](NotificationStore& store) {
    return store.ListOf(languageCode).LastId();
  });
}

bool NotificationManager::MirrorNotifications(const std::string& username,
                                              const std::string& languageCode,
                                              const NotificationData& reply) {
  return NotificationSlot::With(StoreOwner::Member(username), [&](NotificationStore& store) {
    NotificationList& list = store.ListOf(languageCode);
    return list.Take(reply, false) ? list.Save() : !list.file.isUnsaved();
  });
}

bool NotificationManager::IsDirty() { return NotificationSlot::Current().IsDirty(); }

RoutineHandle NotificationManager::PostDirtyNotificationItems() {
  return NotificationSlot::Current().PostDirtyNotificationItems();
}

RoutineHandle NotificationManager::WaitForPost() {
  NotificationStore& store = NotificationSlot::Current();
  return store.StartRoutine(store.WaitForPostCoroutine());
}

void NotificationManager::SetNotificationStatus(std::uint32_t id, NotificationStatus status) {
  NotificationSlot::Current().SetNotificationStatus(id, status);
}

int NotificationManager::GetUnreadNotificationCount() {
  return NotificationSlot::Current().ListOf(AppState::Current().currentLanguageCode).UnreadCount();
}

void NotificationManager::UpdateAppBadgeNumber() {
  Log::Guard([] { AppIconBadge::SetApplicationIconBadgeNumber(GetUnreadNotificationCount()); });
}

}  // namespace VostDigital::TavioStudio
