#pragma once

#include <optional>

#include "foundation/model/activities.h"
#include "foundation/model/teams.h"

namespace VostDigital::TavioStudio {

// When an attempt has to end. `dispatched` is the controller's last team event, or null; only one
// that targets an activity counts.

struct TimeLimit {
  // In UTC.
  DateTime end;
  // What the attempt is finished with at that moment.
  ActivityFinishedStatus status = ActivityFinishedStatus::NONE;
  bool isEventEnd = false;
};

// The date limit has passed, and the activity does not override it.
bool IsClosed(const PageNodeFK& activity);

std::optional<TimeLimit> LimitOfNewAttempt(const PageNodeFK& activity,
                                           const TeamEventData* dispatched);
// Only the event can bring one.
std::optional<TimeLimit> LimitOfContinuedAttempt(const PageNodeFK& activity,
                                                 const TeamEventData* dispatched);
// For an attempt that was found running at a data load.
std::optional<TimeLimit> LimitOfLoadedAttempt(const PageNodeFK& activity,
                                              const ActivityAnswer& attempt);

// How the attempt is late if it is finished now; none when it is in time.
std::optional<ActivityFinishedStatus> LatenessOf(const ActivityAnswer& attempt,
                                                 const PageNodeFK& activity,
                                                 const TeamEventData* dispatched);

}  // namespace VostDigital::TavioStudio
