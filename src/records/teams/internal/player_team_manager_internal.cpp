#include "records/teams/internal/player_team_manager_internal.h"

#include "device/dialogs.h"
#include "engine/core/runtime.h"
#include "records/teams/player_team_manager.h"
#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio {
namespace {

// The wall clock is asked again and again, since it may be set, or go on while the device sleeps.
constexpr double kReminderTickSeconds = 60;

}  // namespace

bool PlayerTeamManagerInternal::Initialize(
    const std::shared_ptr<PlayerTeamData>& fetchedTeams,
    const std::shared_ptr<PlayerTeamEventsData>& fetchedEvents, bool serialize) {
  if (!fetchedTeams || !fetchedEvents) return false;
  teams.data() = *fetchedTeams;
  events.data() = *fetchedEvents;
  ScheduleReminderEvents();
  return serialize && Serialize();
}

bool PlayerTeamManagerInternal::Serialize() {
  const bool savedTeams = teams.Save();
  return events.Save() && savedTeams;
}

bool PlayerTeamManagerInternal::Deserialize() {
  const bool loadedTeams = teams.Load();
  if (!events.Load() || !loadedTeams) return false;
  ScheduleReminderEvents();
  return true;
}

void PlayerTeamManagerInternal::DeleteAll(bool triggerUpdate) {
  StopRoutines();
  reminders_.clear();
  teams.Delete();
  events.Delete();
  if (triggerUpdate && mayRefetch()) UpdateTeams();
}

Routine PlayerTeamManagerInternal::UpdateTeamsCoroutine() {
  // The token alone says whose lists are meant, and the next user's answers take the same slots.
  co_await Own(
      RuntimeServerManager::GetPlayerTeams(AppState::Current(), AppState::LogErrorIfFails));
  const auto fetchedTeams = RuntimeServerManager::getPlayerTeamsResponse();
  if (!owner().isSignedIn()) co_return;
  co_await Own(
      RuntimeServerManager::GetPlayerTeamsEvents(AppState::Current(), AppState::LogErrorIfFails));
  if (!owner().isSignedIn()) co_return;
  Initialize(fetchedTeams, RuntimeServerManager::getPlayerTeamsEventsResponse(), true);
}

void PlayerTeamManagerInternal::ScheduleReminderEvents() {
  // Those of unchanged events go on, so that a load neither doubles one nor loses one that is due.
  Reminders former = std::exchange(reminders_, {});
  for (const std::shared_ptr<TeamEventData>& event : events.data().events) {
    const DateTime begin = ExtensionUtils::ParseUtcDate(event->dateBegin);
    for (const std::uint32_t minutes : {0U, event->reminder1, event->reminder2}) {
      const Reminders::key_type key(Json::Write(*event), minutes);
      const DateTime time = begin - TimeSpan::FromMinutes(minutes);
      if (former.contains(key)) {
        reminders_.insert(former.extract(key));
      } else if (!reminders_.contains(key) && DateTime::UtcNow() < time) {
        const bool enter = minutes == 0 && event->eventTarget.targetType != TargetType::REMINDER;
        reminders_[key] = ScheduleReminderMessage(time, event, enter, minutes);
      }
    }
  }
  for (const auto& [key, reminder] : former) reminder.Stop();
}

RoutineHandle PlayerTeamManagerInternal::ScheduleReminderMessage(
    DateTime time, std::shared_ptr<TeamEventData> event, bool enterOption,
    std::uint32_t minutesToStart) {
  return StartRoutine(
      Remind(time.ToUniversalTime(), std::move(event), enterOption, minutesToStart));
}

Routine PlayerTeamManagerInternal::Remind(DateTime time, std::shared_ptr<TeamEventData> event,
                                          bool enterOption, std::uint32_t minutesToStart) {
  do {
    co_await WaitForSeconds(kReminderTickSeconds);
  } while (DateTime::UtcNow() < time);
  if (!owner().isSignedIn()) co_return;

  if (enterOption) {
    Service<Dialogs>().Show({"Event",
                             fmt::format("The event - {} - is about to start.", event->label),
                             {"Enter", [event] { OpenEvent(*event); }},
                             DialogButton{"Cancel"}});
  } else {
    Service<Dialogs>().Show(
        {"Event",
         fmt::format("The event - {} - will start in {} minute(s).", event->label, minutesToStart),
         {"Ok"}});
  }
}

}  // namespace VostDigital::TavioStudio
