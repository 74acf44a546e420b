#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/model/notifications.h"

namespace VostDigital::TavioStudio {

// The signed-in player's notifications, one list and one file for each language. Changes of status
// are posted after each fetch. docs/stores.md has the rules that all stores share.
struct NotificationManager {
  using NotificationStatus = TavioStudio::NotificationStatus;

  // Raised when a fetch or a new status has changed the store.
  static Event<>& OnNotificationsUpdate();
  // A copy, by language code.
  static std::map<std::string, NotificationData> notificationCollection();
  static bool isGettingData();

  static std::string GetNotificationsFilePath(const std::string& languageCode);
  static bool Serialize();
  // False only in the Live mode: a missing file is an empty list.
  static bool Deserialize();
  static void DeleteAll(bool triggerUpdate);
  // The same, except that those whose status is unsent stay in their owner's files.
  static void DeleteConfirmed(bool triggerUpdate);

  // Fetches the new ones of the current language, or all, and then posts. None during a fetch.
  static RoutineHandle UpdateNotifications(Component& target, bool fromZero);

  // For any player: the id to ask after, and taking in the reply. True when it is saved.
  static std::uint32_t GetLastNotificationId(const std::string& username,
                                             const std::string& languageCode);
  static bool MirrorNotifications(const std::string& username, const std::string& languageCode,
                                  const NotificationData& reply);

  static bool IsDirty();
  // After the post under way, if there is one.
  static RoutineHandle PostDirtyNotificationItems();
  // Ends when the posts under way have.
  static RoutineHandle WaitForPost();

  static void SetNotificationStatus(std::uint32_t id, NotificationStatus status);
  // Of the current language, without the silent ones.
  static int GetUnreadNotificationCount();
  static void UpdateAppBadgeNumber();
};

}  // namespace VostDigital::TavioStudio
