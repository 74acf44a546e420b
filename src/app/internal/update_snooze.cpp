/*
 * Stores the moment at which the user puts an update off, and compares the days since then with
 * the limit in the app record. Offer writes the settings entry that IsRunning reads.
 */
#include "app/internal/update_snooze.h"

#include <algorithm>
#include <utility>

#include "app/app_controller.h"
#include "device/dialogs.h"
#include "device/settings.h"
#include "engine/core/runtime.h"

namespace VostDigital::TavioStudio::UpdateSnooze {
namespace {

// Without a record the limit is 0. A negative limit is raised to 0 in the shared record itself.
std::int32_t SnoozeDays() {
  AppData* record = AppState::Current().appData.get();
  if (!record) return 0;
  return record->updateSnoozeDays = std::max(record->updateSnoozeDays, 0);
}

std::string ReminderCaption() {
  switch (SnoozeDays()) {
    case 0:
      return AppState::GetI18n("app.remind.next.time");
    case 1:
      return AppState::GetI18n("app.remind.tomorrow");
    default:
      return AppState::GetI18n("app.remind.later");
  }
}

}  // namespace

bool IsRunning() {
  const std::int32_t days = SnoozeDays();
  const auto since = DateTime::Parse(Service<Settings>().GetString(
      AppController::Current().updateSnoozeKey(), ExtensionUtils::kZeroDateText));
  if (!since) return true;
  // A missing entry reads as the zero date, which means no snooze. With 3 days, a snooze from the
  // 10th runs through the 12th and ends on the 13th, as 3 < 3 fails.
  return !since->isZero() && (DateTime::Today() - since->date()).totalDays() < days;
}

Routine Offer(std::string title, std::string message, std::string goOnCaption) {
  AppController& app = AppController::Current();
  if (!co_await Service<Dialogs>().Ask(std::move(title), std::move(message), std::move(goOnCaption),
                                       ReminderCaption())) {
    Service<Settings>().SetString(app.updateSnoozeKey(),
                                  ExtensionUtils::ToISOString(DateTime::UtcNow()));
    app.isUpdateSnoozed = true;
  }
  app.hasAlreadyAskedForUpdate = true;
}

}  // namespace VostDigital::TavioStudio::UpdateSnooze
