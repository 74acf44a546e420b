#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/fields.h"
#include "foundation/extensions/dates.h"
#include "foundation/model/delivery.h"

namespace VostDigital::TavioStudio {

using NotificationStatus = DeliveryStatus;
using NotificationStatusFK = DeliveryStatusFK;

struct NotificationContent {
  std::uint32_t id = 0;
  std::string title, body, groupBy;
  std::string dateCreated = ExtensionUtils::kZeroDateText;
  std::string dateExpiration = ExtensionUtils::kZeroDateText;
  std::vector<AttachmentData> attachments;
  NotificationStatus status = NotificationStatus::NONSENT;
  // It never counts as unread.
  bool silent = false;
  // The status waits to be posted.
  bool dirty = false;

  std::optional<DateTime> dateCreatedAsDateTime() const { return DateTime::Parse(dateCreated); }
  std::optional<DateTime> dateExpirationAsDateTime() const {
    return DateTime::Parse(dateExpiration);
  }

  JSON_FIELDS(id, title, body, groupBy, dateCreated, dateExpiration, attachments, status, silent,
              dirty)
};

// Removes the notification with that id, whatever the flags say.
struct NotificationDeletedFK {
  std::uint32_t id = 0;
  bool deleted = false, expired = false;

  JSON_FIELDS(id, deleted, expired)
};

// Of one language.
struct NotificationData {
  std::vector<NotificationContent> content;
  std::vector<NotificationDeletedFK> deleted;

  JSON_FIELDS(content, deleted)
};

struct NotificationStatusCollection {
  std::vector<NotificationStatusFK> collection;

  JSON_FIELDS(collection)
};

}  // namespace VostDigital::TavioStudio
