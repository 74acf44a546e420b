#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "foundation/model/teams.h"
#include "state/folder_layout.h"
#include "store/internal_base.h"
#include "store/store_file.h"

namespace VostDigital::TavioStudio {

// One player's teams, events and reminders. See PlayerTeamManager.
class PlayerTeamManagerInternal final : public StoreInternal {
 public:
  using StoreInternal::StoreInternal;

  StoreFile<PlayerTeamData> teams{owner().PathOf(FolderLayout::FileNamePlayerTeams)};
  StoreFile<PlayerTeamEventsData> events{owner().PathOf(FolderLayout::FileNamePlayerTeamsEvents)};

  bool Initialize(const std::shared_ptr<PlayerTeamData>& fetchedTeams,
                  const std::shared_ptr<PlayerTeamEventsData>& fetchedEvents, bool serialize);
  bool Serialize();
  bool Deserialize();
  void DeleteAll(bool triggerUpdate);
  RoutineHandle UpdateTeams() { return StartRoutine(UpdateTeamsCoroutine()); }

  void ScheduleReminderEvents();
  RoutineHandle ScheduleReminderMessage(DateTime time, std::shared_ptr<TeamEventData> event,
                                        bool enterOption, std::uint32_t minutesToStart);

 private:
  // By the event's JSON and the minutes before its begin.
  using Reminders = std::map<std::pair<std::string, std::uint32_t>, RoutineHandle>;

  Routine UpdateTeamsCoroutine();
  Routine Remind(DateTime time, std::shared_ptr<TeamEventData> event, bool enterOption,
                 std::uint32_t minutesToStart);

  Reminders reminders_;
};

}  // namespace VostDigital::TavioStudio
