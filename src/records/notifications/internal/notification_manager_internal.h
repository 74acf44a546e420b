#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "engine/scene/component.h"
#include "records/notifications/internal/notification_list.h"
#include "store/internal_base.h"

namespace VostDigital::TavioStudio {

// One player's notifications and their requests. See NotificationManager.
class NotificationManagerInternal final : public StoreInternal {
 public:
  using StoreInternal::StoreInternal;

  // Those of the app's languages, and of any other that has been asked for.
  std::list<NotificationList>& lists();
  NotificationList& ListOf(const std::string& languageCode);

  bool Serialize();
  void Delete(void (NotificationList::*deletion)(), bool triggerUpdate);
  bool IsDirty();
  bool hasUnsavedWork() const override;

  bool isGettingData() const { return update_.isRunning() || fetch_.isRunning(); }
  RoutineHandle UpdateNotifications(Component& target, bool fromZero);
  RoutineHandle PostDirtyNotificationItems();
  Routine WaitForPostCoroutine() const;
  void SetNotificationStatus(std::uint32_t id, NotificationStatus status);

 private:
  Routine UpdateNotificationsCoroutine(bool fromZero);
  Routine PostAfter(RoutineHandle earlier);
  void TakeReply(NotificationList& list, const NotificationData& reply, bool fromZero);
  void Announce();

  std::list<NotificationList> lists_;
  // The request outlives an update whose target goes.
  RoutineHandle update_, fetch_;
  RoutineHandle lastPost_;
};

}  // namespace VostDigital::TavioStudio
