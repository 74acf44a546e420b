#include "records/notifications/internal/notification_list.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "device/settings.h"
#include "engine/core/runtime.h"
#include "foundation/text/strings.h"
#include "state/folder_layout.h"

namespace VostDigital::TavioStudio {
namespace {

std::set<std::uint32_t> DeletedIds(const NotificationData& data) {
  std::set<std::uint32_t> ids;
  for (const NotificationDeletedFK& marker : data.deleted) ids.insert(marker.id);
  return ids;
}

NotificationContent Delivered(NotificationContent notification) {
  if (notification.status < NotificationStatus::DELIVERED) {
    notification.status = NotificationStatus::DELIVERED;
    notification.dirty = true;
  }
  return notification;
}

void KeepStatusOf(const NotificationContent& local, std::vector<NotificationContent>& list) {
  const auto same = std::ranges::find(list, local.id, &NotificationContent::id);
  if (same == list.end()) return list.push_back(local);
  same->status = local.status;
  same->dirty = local.dirty;
}

// What was fetched while the file could not be read must not turn its statuses back.
void RecoverNotifications(NotificationData& stored, const NotificationData& local) {
  for (const NotificationContent& notification : local.content) {
    const auto same = std::ranges::find(stored.content, notification.id, &NotificationContent::id);
    if (same == stored.content.end() || same->status < notification.status) {
      KeepStatusOf(notification, stored.content);
    }
  }
}

}  // namespace

NotificationList::NotificationList(const StoreOwner& owner, std::string languageCode)
    : file(PathOf(owner, languageCode), RecoverNotifications),
      languageCode_(std::move(languageCode)),
      gapsKey_(fmt::format("VostDigital.TavioStudio.NotificationManager.HasGaps.{}.{}.{}",
                           owner.appId, languageCode_, ToUpperInvariant(owner.username))),
      hasGaps_(LocalCopy::IsKept() && Service<Settings>().HasKey(gapsKey_)) {}

std::string NotificationList::PathOf(const StoreOwner& owner, const std::string& languageCode) {
  return FolderLayout::GetLanguageFilePath(owner.folder(), languageCode,
                                           FolderLayout::FileNamePlayerNotifications);
}

bool NotificationList::IsDirty() const {
  return std::ranges::any_of(file.data().content, &NotificationContent::dirty);
}

int NotificationList::UnreadCount() const {
  return static_cast<int>(std::ranges::count_if(file.data().content, [](const auto& notification) {
    return !notification.silent && notification.status < NotificationStatus::READ;
  }));
}

std::uint32_t NotificationList::LastId() const {
  const auto& content = file.data().content;
  if (hasGaps_ || content.empty()) return 0;
  return std::ranges::max_element(content, {}, &NotificationContent::id)->id;
}

bool NotificationList::Take(const NotificationData& reply, bool fromZero) {
  NotificationData& data = file.data();
  const std::set<std::uint32_t> deleted = DeletedIds(reply);
  const bool isWhole = std::exchange(hasGaps_, false) || fromZero;
  bool changed = isWhole || deleted != DeletedIds(data);

  std::vector<NotificationContent> former;
  if (isWhole) former.swap(data.content);
  for (const NotificationContent& notification : reply.content) {
    if (deleted.contains(notification.id)) continue;
    data.content.push_back(Delivered(notification));
    changed = true;
  }
  for (const NotificationContent& local : former) {
    if (local.dirty || confirmedSinceFetch_.contains(local.id)) KeepStatusOf(local, data.content);
  }

  data.deleted = reply.deleted;
  const auto removed = std::erase_if(data.content, [&deleted](const auto& notification) {
    return deleted.contains(notification.id);
  });
  return changed || removed > 0;
}

void NotificationList::Confirm(const std::vector<NotificationStatusFK>& sent) {
  for (NotificationContent& notification : file.data().content) {
    const auto isAsSent = [&notification](const NotificationStatusFK& entry) {
      return entry.id == notification.id && entry.status == notification.status;
    };
    if (!notification.dirty || std::ranges::none_of(sent, isAsSent)) continue;
    notification.dirty = false;
    confirmedSinceFetch_.insert(notification.id);
  }
}

bool NotificationList::Save() {
  if (!file.Save()) return false;
  setHasGaps(hasGaps_);
  return true;
}

void NotificationList::DeleteAll() {
  file.Delete();
  setHasGaps(false);
}

void NotificationList::DeleteConfirmed() {
  file.Trim([this](NotificationData& data) {
    std::erase_if(data.content, [](const auto& notification) { return !notification.dirty; });
    data.deleted.clear();
    setHasGaps(!data.content.empty());
    return hasGaps_;
  });
}

void NotificationList::setHasGaps(bool hasGaps) {
  hasGaps_ = hasGaps;
  Settings& settings = Service<Settings>();
  if (!LocalCopy::IsKept() || settings.HasKey(gapsKey_) == hasGaps) return;
  if (hasGaps) {
    settings.SetInt(gapsKey_, 1);
  } else {
    settings.DeleteKey(gapsKey_);
  }
}

}  // namespace VostDigital::TavioStudio
