#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "foundation/model/teams.h"

namespace VostDigital::TavioStudio {

using TeamEventList = std::vector<std::shared_ptr<TeamEventData>>;

// The signed-in player's teams and their events, which only the server changes. After either kind
// of load each reminder that is still to come shows once. DeleteAll and a change of user end them.
struct PlayerTeamManager {
  using TargetType = TavioStudio::TargetType;

  static std::string playerTeamsFilePath();
  static std::string playerTeamsEventsFilePath();
  static PlayerTeamData& playerTeamData();
  static PlayerTeamEventsData& playerTeamEventsData();

  // Ignored when either is null. True when both were saved.
  static bool Initialize(const std::shared_ptr<PlayerTeamData>& teams,
                         const std::shared_ptr<PlayerTeamEventsData>& events, bool serialize);
  static bool Serialize();
  // False unless both files were read.
  static bool Deserialize();
  static void DeleteAll(bool triggerUpdate);
  // Fetches both lists. Nothing changes unless both arrive.
  static RoutineHandle UpdateTeams();

  static void ScheduleReminderEvents();
  // Shows at the first full minute from now that is not before `time`.
  static RoutineHandle ScheduleReminderMessage(DateTime time, std::shared_ptr<TeamEventData> event,
                                               bool enterOption, std::uint32_t minutesToStart);

  static std::vector<TeamData> GetPlayerTeams();
  // The lists below are in the order of their dates.
  //
  // The available teams that satisfy the node's tags.
  static std::vector<TeamData> GetPlayerTeamsInNode();
  static std::vector<TeamData> GetPlayerTeamsInNode(std::uint64_t nodeId);
  static TeamEventList GetAllEventsInTeam(std::string_view teamId);
  static TeamEventList GetAvailableEventsInTeam(std::string_view teamId);
  static std::vector<EventLogData> GetLogsInEvent(std::string_view eventId);
};

inline TeamEventList teamEvents(const TeamData& team) {
  return PlayerTeamManager::GetAllEventsInTeam(team.id);
}

inline TeamEventList availableTeamEvents(const TeamData& team) {
  return PlayerTeamManager::GetAvailableEventsInTeam(team.id);
}

inline std::vector<EventLogData> logs(const TeamEventData& event) {
  return PlayerTeamManager::GetLogsInEvent(event.id);
}

// Opens what the event's target names: a meeting, a page or an outside address.
void OpenEvent(const TeamEventData& event);
void OpenPageNodeTarget(const TeamEventData& event);
void OpenMeetingUrl(const TeamEventData& event);

}  // namespace VostDigital::TavioStudio
