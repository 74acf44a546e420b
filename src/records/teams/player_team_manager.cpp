#include "records/teams/player_team_manager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "device/system_shell.h"
#include "records/teams/internal/player_team_manager_internal.h"
#include "store/per_owner.h"

namespace VostDigital::TavioStudio {
namespace {

using ExtensionUtils::ParseUtcDate;

PlayerTeamManagerInternal& CurrentTeams() { return PerOwner<PlayerTeamManagerInternal>::Current(); }

template <class Item, class Predicate, class DateText>
std::vector<Item> SelectByDate(const std::vector<Item>& items, Predicate wanted, DateText date) {
  std::vector<Item> selected;
  std::ranges::copy_if(items, std::back_inserter(selected), wanted);
  std::ranges::stable_sort(
      selected, {}, [date](const Item& item) { return ParseUtcDate(std::invoke(date, item)); });
  return selected;
}

void OpenUrlTarget(const EventTargetData& target) {
  if (target.urlTarget.starts_with(EventTargetData::kInternalPrefix)) {
    const std::uint64_t nodeId = target.urlTargetAsPageNodeId();
    if (nodeId != 0) AppState::Current().OpenLink(nodeId, {});
  } else if (!target.urlTarget.empty()) {
    Service<SystemShell>().OpenAddress(target.urlTarget);
  }
}

}  // namespace

std::string PlayerTeamManager::playerTeamsFilePath() {
  return StoreOwner::Player().PathOf(FolderLayout::FileNamePlayerTeams);
}

std::string PlayerTeamManager::playerTeamsEventsFilePath() {
  return StoreOwner::Player().PathOf(FolderLayout::FileNamePlayerTeamsEvents);
}

PlayerTeamData& PlayerTeamManager::playerTeamData() { return CurrentTeams().teams.data(); }

PlayerTeamEventsData& PlayerTeamManager::playerTeamEventsData() {
  return CurrentTeams().events.data();
}

bool PlayerTeamManager::Initialize(const std::shared_ptr<PlayerTeamData>& teams,
                                   const std::shared_ptr<PlayerTeamEventsData>& events,
                                   bool serialize) {
  return CurrentTeams().Initialize(teams, events, serialize);
}

bool PlayerTeamManager::Serialize() { return CurrentTeams().Serialize(); }

bool PlayerTeamManager::Deserialize() { return CurrentTeams().Deserialize(); }

void PlayerTeamManager::DeleteAll(bool triggerUpdate) { CurrentTeams().DeleteAll(triggerUpdate); }

RoutineHandle PlayerTeamManager::UpdateTeams() { return CurrentTeams().UpdateTeams(); }

void PlayerTeamManager::ScheduleReminderEvents() { CurrentTeams().ScheduleReminderEvents(); }

RoutineHandle PlayerTeamManager::ScheduleReminderMessage(DateTime time,
                                                         std::shared_ptr<TeamEventData> event,
                                                         bool enterOption,
                                                         std::uint32_t minutesToStart) {
  return CurrentTeams().ScheduleReminderMessage(time, std::move(event), enterOption,
                                                minutesToStart);
}

std::vector<TeamData> PlayerTeamManager::GetPlayerTeams() { return playerTeamData().collection; }

std::vector<TeamData> PlayerTeamManager::GetPlayerTeamsInNode() {
  return GetPlayerTeamsInNode(AppState::Current().currentNodeId);
}

std::vector<TeamData> PlayerTeamManager::GetPlayerTeamsInNode(std::uint64_t nodeId) {
  const NodeTagsData* node = AppState::Current().FindNodeTags(nodeId);
  if (!node) return {};
  return SelectByDate(
      playerTeamData().collection,
      [node](const TeamData& team) { return team.isTeamAvailable() && team.Satisfies(*node); },
      &TeamData::dateBegin);
}

TeamEventList PlayerTeamManager::GetAllEventsInTeam(std::string_view teamId) {
  return SelectByDate(
      playerTeamEventsData().events,
      [teamId](const auto& event) { return event->team.id == teamId; }, &TeamEventData::dateBegin);
}

TeamEventList PlayerTeamManager::GetAvailableEventsInTeam(std::string_view teamId) {
  TeamEventList events = GetAllEventsInTeam(teamId);
  std::erase_if(events, [](const auto& event) { return !event->isEventAvailable(); });
  return events;
}

std::vector<EventLogData> PlayerTeamManager::GetLogsInEvent(std::string_view eventId) {
  return SelectByDate(
      playerTeamEventsData().eventLogs,
      [eventId](const EventLogData& entry) { return entry.eventId == eventId; },
      &EventLogData::dateCreated);
}

void OpenEvent(const TeamEventData& event) {
  switch (event.eventTarget.targetType) {
    case TargetType::MEETING:
      return OpenMeetingUrl(event);
    case TargetType::LINK:
    case TargetType::ACTIVITY:
      return OpenUrlTarget(event.eventTarget);
    case TargetType::REMINDER:
      return Log::Warning("There is no link to be opened in the current event.");
  }
}

void OpenPageNodeTarget(const TeamEventData& event) {
  AppState::Current().OpenLink(event.pageNodeTargetId, {});
}

void OpenMeetingUrl(const TeamEventData& event) {
  Service<SystemShell>().OpenAddress(event.meetingUrl);
}

}  // namespace VostDigital::TavioStudio
