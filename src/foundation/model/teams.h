#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/fields.h"
#include "engine/values/color.h"
#include "foundation/model/node_access.h"
#include "foundation/model/references.h"
#include "foundation/model/stored_date.h"

namespace VostDigital::TavioStudio {

struct TeamData {
  std::string id, name;
  OPTIONAL_DATE(dateBegin);
  OPTIONAL_DATE(dateEnd);
  std::vector<std::string> tags;
  bool restrictByPeriod = false;
  // This learner's own dates, each of which overrides the team's.
  OPTIONAL_DATE(myDateBegin);
  OPTIONAL_DATE(myDateEnd);

  // Unrestricted, or within its period with both ends included. An empty end is no end.
  bool isTeamAvailable() const;
  // It holds a tag of each of the node's groups, and there is at least one group.
  bool Satisfies(const NodeTagsData& node) const;

  JSON_FIELDS(id, name, dateBegin, dateEnd, tags, restrictByPeriod, myDateBegin, myDateEnd)
};

struct PlayerTeamData {
  std::vector<TeamData> collection;

  JSON_FIELDS(collection)
};

enum class TargetType : std::uint32_t { MEETING, LINK, REMINDER, ACTIVITY };

// What an event opens.
struct EventTargetData {
  static constexpr std::string_view kInternalPrefix = "internal://";

  std::string id, name, description, obs;
  // An outside address, or kInternalPrefix and a node id.
  std::string urlTarget;
  TargetType targetType = TargetType::MEETING;

  // 0 when the target names no node.
  std::uint64_t urlTargetAsPageNodeId() const;

  JSON_FIELDS(id, name, description, obs, urlTarget, targetType)
};

struct EventTargetTypeData {
  std::uint32_t id = 0;
  std::string color, label;

  Color colorAsColor() const { return ParseHtmlColor(color).value_or(Color::White()); }

  JSON_FIELDS(id, color, label)
};

struct TeamEventData {
  std::string id;
  // Minutes before the begin; 0 is no reminder.
  std::uint32_t reminder1 = 0, reminder2 = 0;
  OPTIONAL_DATE(dateBegin);
  OPTIONAL_DATE(dateEnd);
  std::string label, description;
  std::uint32_t status = 0;
  TeamDataFK team;
  bool isRoleFromHost = false;
  EventTargetData eventTarget;
  EventTargetTypeData eventTargetType;
  std::string meetingUrl;
  std::uint64_t pageNodeTargetId = 0;
  bool restrictByPeriod = false;

  // Unrestricted, or strictly between its dates. An empty end is no end.
  bool isEventAvailable() const;
  // The same with the period widened, except that an event without an end is never available.
  bool AvailableInInterval(float minutesBefore, float minutesAfter) const;

  JSON_FIELDS(id, reminder1, reminder2, dateBegin, dateEnd, label, description, status, team,
              isRoleFromHost, eventTarget, eventTargetType, meetingUrl, pageNodeTargetId,
              restrictByPeriod)
};

// One occurrence of an event.
struct EventLogData {
  std::string id, eventId;
  EventTargetData eventTarget;
  std::string name, description;
  bool active = false;
  std::string instanceType;
  OPTIONAL_DATE(dateCreated);
  std::string recordUrl, recordPassword, chatUrl;

  JSON_FIELDS(id, eventId, eventTarget, name, description, active, instanceType, dateCreated,
              recordUrl, recordPassword, chatUrl)
};

// Reminders and the controller keep an event after the list has been replaced.
struct PlayerTeamEventsData {
  std::vector<std::shared_ptr<TeamEventData>> events;
  std::vector<EventLogData> eventLogs;

  JSON_FIELDS(events, eventLogs)
};

}  // namespace VostDigital::TavioStudio
