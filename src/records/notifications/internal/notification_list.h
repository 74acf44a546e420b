#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "foundation/model/notifications.h"
#include "store/store_file.h"
#include "store/store_owner.h"

namespace VostDigital::TavioStudio {

// One player's notifications in one language.
class NotificationList {
 public:
  NotificationList(const StoreOwner& owner, std::string languageCode);

  static std::string PathOf(const StoreOwner& owner, const std::string& languageCode);

  StoreFile<NotificationData> file;

  const std::string& languageCode() const { return languageCode_; }
  bool IsDirty() const;
  int UnreadCount() const;
  // The id that a fetch asks after.
  std::uint32_t LastId() const;

  // Marks the start of a fetch.
  void ExpectReply() { confirmedSinceFetch_.clear(); }
  // Adds what a fetch brought, or with `fromZero` puts it in place of all that the server knows of.
  // False when that changes nothing.
  bool Take(const NotificationData& reply, bool fromZero);
  // Those that still have the status sent are clean.
  void Confirm(const std::vector<NotificationStatusFK>& sent);
  bool Save();

  void DeleteAll();
  void DeleteConfirmed();

 private:
  void setHasGaps(bool hasGaps);

  std::string languageCode_, gapsKey_;
  // Only unsent ones were kept, so the largest id does not say what is still to be fetched. The
  // device's settings remember that until a whole list has been saved.
  bool hasGaps_;
  std::set<std::uint32_t> confirmedSinceFetch_;
};

}  // namespace VostDigital::TavioStudio
