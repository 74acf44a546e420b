#include "foundation/model/teams.h"

#include <algorithm>

#include "foundation/text/numbers.h"

namespace VostDigital::TavioStudio {

using ExtensionUtils::ParseUtcDate;

bool TeamData::isTeamAvailable() const {
  if (!restrictByPeriod) return true;
  const std::string& begin = myDateBegin.empty() ? dateBegin : myDateBegin;
  const std::string& end = myDateEnd.empty() ? dateEnd : myDateEnd;
  const DateTime now = DateTime::UtcNow();
  return ParseUtcDate(begin) <= now && (end.empty() || ParseUtcDate(end) >= now);
}

bool TeamData::Satisfies(const NodeTagsData& node) const {
  return !node.tags.empty() && std::ranges::all_of(node.tags, [this](const auto& group) {
    return std::ranges::find_first_of(group, tags) != group.end();
  });
}

std::uint64_t EventTargetData::urlTargetAsPageNodeId() const {
  if (!urlTarget.starts_with(kInternalPrefix)) return 0;
  return ParseInteger<std::uint64_t>(urlTarget.substr(kInternalPrefix.size())).value_or(0);
}

bool TeamEventData::isEventAvailable() const {
  if (!restrictByPeriod) return true;
  const DateTime now = DateTime::UtcNow();
  return ParseUtcDate(dateBegin) < now && (dateEnd.empty() || ParseUtcDate(dateEnd) > now);
}

bool TeamEventData::AvailableInInterval(float minutesBefore, float minutesAfter) const {
  if (!restrictByPeriod) return true;
  const DateTime now = DateTime::UtcNow();
  return ParseUtcDate(dateBegin) - TimeSpan::FromMinutes(minutesBefore) < now &&
         ParseUtcDate(dateEnd) + TimeSpan::FromMinutes(minutesAfter) > now;
}

}  // namespace VostDigital::TavioStudio
