#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/values/time_span.h"

namespace VostDigital {

// A reading of a calendar and a clock, in ticks since 0001-01-01, up to the end of 9999. Values
// are compared and subtracted by that reading alone: bring both to one kind first. The default
// value is the zero date, which stands for "no date".
class DateTime {
 public:
  enum class Kind : std::uint8_t { Unspecified, Utc, Local };

  struct Parts {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
  };

  constexpr DateTime() = default;
  // Ticks outside the calendar are cut to its ends.
  explicit DateTime(std::int64_t ticks, Kind kind = Kind::Unspecified);

  static DateTime MaxValue();
  // None when the calendar has no such moment.
  static std::optional<DateTime> From(const Parts& parts, Kind kind = Kind::Unspecified);
  static DateTime FromUnixTime(TimeSpan sinceEpoch);
  // Reads ISO 8601: a date, then optionally a time, then optionally "Z" or an offset. A text with
  // a zone comes back in local time, except that the zero date stays the zero date everywhere.
  static std::optional<DateTime> Parse(std::string_view text);

  // By the runtime's clock.
  static DateTime UtcNow();
  static DateTime Now() { return UtcNow().ToLocalTime(); }
  static DateTime Today() { return Now().date(); }

  std::int64_t ticks() const { return ticks_; }
  Kind kind() const { return kind_; }
  bool isZero() const { return ticks_ == 0; }
  Parts parts() const;
  DateTime date() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay, kind_); }

  // An unspecified value is taken for the kind that it is converted from.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;
  TimeSpan ToUnixTime() const;

  DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.ticks, kind_); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return {ticks_ - other.ticks_}; }
  bool operator==(DateTime other) const { return ticks_ == other.ticks_; }
  auto operator<=>(DateTime other) const { return ticks_ <=> other.ticks_; }

 private:
  std::int64_t ticks_ = 0;
  Kind kind_ = Kind::Unspecified;
  // The second pass through the hour that is repeated when summer time ends.
  bool repeatedHour_ = false;
};

}  // namespace VostDigital
