#pragma once

#include <string>
#include <string_view>

#include "engine/values/date_time.h"

namespace VostDigital::TavioStudio::ExtensionUtils {

// What a record holds for "no date".
inline constexpr const char* kZeroDateText = "0001-01-01T00:00:00.000Z";

// The date text of every file and request, in UTC: 2021-03-04T05:06:07.089Z. A value that is not
// marked as UTC is taken for local time. The zero date is never converted.
std::string ToISOString(DateTime dateTime);
// Days, then the time: -1.02:03:04.005.
std::string ToISOString(TimeSpan timeSpan);

// DateTime::Parse, with the zero date for a text that does not parse.
DateTime ParseDate(std::string_view text);
// The same moment in UTC, where no change of summer time upsets a comparison. A text without a zone
// is taken for UTC.
DateTime ParseUtcDate(std::string_view text);

}  // namespace VostDigital::TavioStudio::ExtensionUtils
