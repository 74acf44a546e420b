/*
 * Works out when an attempt has to end and whether one is late. A deadline comes from the
 * activity's date limit or, for a new attempt, from a dispatched event that targets an activity,
 * which then takes the place of that date. The deadline is weighed against the activity's
 * duration, and no result means no limit. Stored dates are parsed as UTC and compared with the
 * present UTC time.
 */
#include "records/activities/internal/time_limits.h"

namespace VostDigital::TavioStudio {
namespace {

using ExtensionUtils::ParseUtcDate;

bool TargetsActivity(const TeamEventData* event) {
  return event && event->eventTarget.targetType == TargetType::ACTIVITY;
}

std::optional<TimeLimit> DeadlineOf(const PageNodeFK& activity) {
  if (activity.dateLimit.empty()) return std::nullopt;
  return TimeLimit{ParseUtcDate(activity.dateLimit), ActivityFinishedStatus::DATE_LIMIT};
}

std::optional<TimeLimit> DeadlineOf(const TeamEventData& event) {
  const DateTime end = ParseUtcDate(event.dateEnd);
  if (end.isZero()) return std::nullopt;
  return TimeLimit{end, ActivityFinishedStatus::DATE_LIMIT, true};
}

// The duration wins when all of it still fits before the deadline from now, wherever it counts
// from.
std::optional<TimeLimit> DurationOrDeadline(const PageNodeFK& activity, DateTime start,
                                            std::optional<TimeLimit> deadline) {
  if (activity.duration == 0) return deadline;
  const TimeSpan duration = TimeSpan::FromMinutes(activity.duration);
  // With 30 minutes allowed and the deadline 20 minutes away, the deadline is returned. With 40
  // minutes left, or with `overrideLimit` set, it is `start` plus 30 minutes. For a loaded attempt
  // that moment may already have passed.
  if (deadline && !activity.overrideLimit && DateTime::UtcNow() + duration >= deadline->end) {
    return deadline;
  }
  return TimeLimit{start + duration, ActivityFinishedStatus::DURATION_LIMIT};
}

}  // namespace

bool IsClosed(const PageNodeFK& activity) {
  const std::optional<TimeLimit> deadline = DeadlineOf(activity);
  return deadline && deadline->end < DateTime::UtcNow() && !activity.overrideLimit;
}

std::optional<TimeLimit> LimitOfNewAttempt(const PageNodeFK& activity,
                                           const TeamEventData* dispatched) {
  return DurationOrDeadline(
      activity, DateTime::UtcNow(),
      TargetsActivity(dispatched) ? DeadlineOf(*dispatched) : DeadlineOf(activity));
}

std::optional<TimeLimit> LimitOfContinuedAttempt(const PageNodeFK& activity,
                                                 const TeamEventData* dispatched) {
  const std::optional<TimeLimit> limit = LimitOfNewAttempt(activity, dispatched);
  // If the duration won over the event, `isEventEnd` is false and a continued attempt gets no
  // limit from here.
  return limit && limit->isEventEnd ? limit : std::nullopt;
}

std::optional<TimeLimit> LimitOfLoadedAttempt(const PageNodeFK& activity,
                                              const ActivityAnswer& attempt) {
  return DurationOrDeadline(activity, ParseUtcDate(attempt.startLocalDate), DeadlineOf(activity));
}

std::optional<ActivityFinishedStatus> LatenessOf(const ActivityAnswer& attempt,
                                                 const PageNodeFK& activity,
                                                 const TeamEventData* dispatched) {
  DateTime end;
  if (TargetsActivity(dispatched)) {
    end = ParseUtcDate(dispatched->dateEnd);
  } else if (activity.overrideLimit) {
    // A date limit that is not overridden is left out here, so it makes no attempt late.
    end = ParseUtcDate(activity.dateLimit);
  }
  if (end.isZero() || end >= DateTime::UtcNow()) return std::nullopt;
  // With an end at 12:00 and the time now 12:30, an attempt begun at 12:10 was started overtime,
  // and one begun at 11:50 has exceeded the limit.
  return end < ParseUtcDate(attempt.startLocalDate) ? ActivityFinishedStatus::STARTED_OVERTIME
                                                    : ActivityFinishedStatus::DATE_LIMIT_EXCEEDED;
}

}  // namespace VostDigital::TavioStudio
