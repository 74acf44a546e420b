/*
 * Turns plain values into text and back. Apart from strings and Color32, a ReadInto hands its text
 * to a parser that yields an empty optional for bad input, and OrFail turns that into a
 * FormatError before the assignment, so a failed read leaves the target as it was. The integer
 * readers parse a real number first and let ParseWhole settle the integer. Color32 goes through
 * Color in both directions.
 */
#include "foundation/internal/value_texts.h"

#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "foundation/extensions/dates.h"
#include "foundation/text/numbers.h"

namespace VostDigital::TavioStudio::ValueTexts {
namespace {

// The text stays out of the message: it may be a learner's.
template <class T>
T OrFail(std::optional<T> value, std::string_view what) {
  if (!value) throw FormatError(fmt::format("The text is not {}.", what));
  return *value;
}

// A sign is refused too, or a field such as "-5" would pass the upper limits in ParseTimeSpan.
bool IsDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A plain integer is read exactly. Any other number is rounded, halves to the even neighbour.
template <class Integer, class Real>
std::optional<Integer> ParseWhole(std::string_view text, std::optional<Real> real) {
  if (!real) return std::nullopt;
  // Going through the real number would lose digits: as a float, 16777217 becomes 16777216. Commas
  // are dropped, so "1,234" gives 1234.
  if (text.find_first_of(".eE") == std::string_view::npos) {
    std::string digits(text);
    std::erase(digits, ',');
    return ParseInteger<Integer>(digits);
  }
  // The lowest integer is a power of two and exact as a Real, but the highest is not: 2147483647
  // becomes 2147483648 as a float. The upper bound is therefore the negated lowest, itself
  // excluded. "2.5" gives 2, "3.5" gives 4, and "1e10" does not fit 32 bits.
  constexpr auto kLowest = static_cast<Real>(std::numeric_limits<Integer>::min());
  const Real rounded = std::rint(*real);
  if (rounded < kLowest || rounded >= -kLowest) return std::nullopt;
  return static_cast<Integer>(rounded);
}

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLowerInvariant(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

// [-][days.]hours:minutes:seconds[.fraction]
std::optional<TimeSpan> ParseTimeSpan(std::string_view text) {
  text = Trim(text);
  const bool negative = text.starts_with('-');
  // The sign is set aside here and applied to the whole span at the end: "-1.02:03:04" is minus
  // the sum of one day, two hours, three minutes and four seconds.
  const auto fields = Split(text.substr(negative ? 1 : 0), ':');
  if (fields.size() != 3) return std::nullopt;
  const auto head = Split(fields[0], '.'), tail = Split(fields[2], '.');
  if (head.size() > 2 || tail.size() > 2) return std::nullopt;

  TimeSpan span;
  const auto add = [&span](std::string_view digits, std::int64_t limit, std::int64_t unit) {
    const auto count = IsDigits(digits) ? ParseInteger<std::int64_t>(digits) : std::nullopt;
    if (!count || *count >= limit) return false;
    span.ticks += *count * unit;
    return true;
  };
  // Staying below the number of whole days that fit in 64 bits leaves room for the smaller fields,
  // so the sum cannot overflow.
  constexpr std::int64_t kDayLimit = INT64_MAX / TimeSpan::kTicksPerDay;
  std::string ticks(tail.size() == 2 ? tail[1] : "");
  // The fraction is padded or cut to seven digits, which then count as ticks: "5" becomes 5000000.
  ticks.resize(7, '0');
  // The hours are head.back() with or without days. The fraction is also checked as written,
  // because padding would hide an empty one and cutting would hide a stray character after the
  // seventh digit.
  const bool valid = (head.size() == 1 || add(head[0], kDayLimit, TimeSpan::kTicksPerDay)) &&
                     add(head.back(), 24, TimeSpan::kTicksPerHour) &&
                     add(fields[1], 60, TimeSpan::kTicksPerMinute) &&
                     add(tail[0], 60, TimeSpan::kTicksPerSecond) && IsDigits(tail.back()) &&
                     add(ticks, TimeSpan::kTicksPerSecond, 1);
  if (!valid) return std::nullopt;
  return negative ? -span : span;
}

}  // namespace

std::string Write(std::int32_t value) { return std::to_string(value); }
std::string Write(std::int64_t value) { return std::to_string(value); }
std::string Write(float value) { return FormatGeneral(value); }
std::string Write(double value) { return FormatGeneral(value); }
std::string Write(bool value) { return value ? "true" : "false"; }
std::string Write(const std::string& value) { return value; }
std::string Write(DateTime value) { return ExtensionUtils::ToISOString(value); }
std::string Write(TimeSpan value) { return ExtensionUtils::ToISOString(value); }
std::string Write(Color32 value) { return Write(ToColor(value)); }

void ReadInto(std::string_view text, std::int32_t& value) {
  value = OrFail(ParseWhole<std::int32_t>(text, ParseFloat(text)), "a 32-bit integer");
}

void ReadInto(std::string_view text, std::int64_t& value) {
  value = OrFail(ParseWhole<std::int64_t>(text, ParseDouble(text)), "a 64-bit integer");
}

void ReadInto(std::string_view text, float& value) { value = OrFail(ParseFloat(text), "a number"); }

void ReadInto(std::string_view text, double& value) {
  value = OrFail(ParseDouble(text), "a number");
}

void ReadInto(std::string_view text, bool& value) {
  value = OrFail(ParseBool(text), "true or false");
}

void ReadInto(std::string_view text, std::string& value) { value = text; }

void ReadInto(std::string_view text, DateTime& value) {
  value = OrFail(DateTime::Parse(text), "a date");
}

void ReadInto(std::string_view text, TimeSpan& value) {
  value = OrFail(ParseTimeSpan(text), "a time span");
}

void ReadInto(std::string_view text, Color32& value) { value = ToColor32(Read<Color>(text)); }

}  // namespace VostDigital::TavioStudio::ValueTexts
