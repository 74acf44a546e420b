#include "foundation/extensions/dates.h"

#include <fmt/format.h>

namespace VostDigital::TavioStudio::ExtensionUtils {

std::string ToISOString(DateTime dateTime) {
  const DateTime::Parts utc = dateTime.ToUniversalTime().parts();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.year, utc.month, utc.day,
                     utc.hour, utc.minute, utc.second, utc.millisecond);
}

std::string ToISOString(TimeSpan timeSpan) {
  const TimeSpan length = timeSpan.Abs();
  return fmt::format("{}{}.{:02}:{:02}:{:02}.{:03}", timeSpan.ticks < 0 ? "-" : "", length.days(),
                     length.hours(), length.minutes(), length.seconds(), length.milliseconds());
}

DateTime ParseDate(std::string_view text) { return DateTime::Parse(text).value_or(DateTime()); }

DateTime ParseUtcDate(std::string_view text) {
  return ParseDate(text).ToLocalTime().ToUniversalTime();
}

}  // namespace VostDigital::TavioStudio::ExtensionUtils
