#include "engine/values/date_time.h"

#include <algorithm>
#include <chrono>

#include "engine/core/clock.h"

namespace VostDigital {
namespace {

constexpr std::int64_t kUnixEpochDay = 719'162;
constexpr std::int64_t kLastTick = 3'652'059 * TimeSpan::kTicksPerDay - 1;

class IsoReader {
 public:
  explicit IsoReader(std::string_view text) : rest_(text) {}

  bool Skip(std::string_view anyOf) {
    if (rest_.empty() || anyOf.find(rest_.front()) == std::string_view::npos) return false;
    rest_.remove_prefix(1);
    return true;
  }

  void SkipSpace() {
    while (Skip(" \t\r\n")) {
    }
  }

  int Digits(int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
      failed_ |= !atDigit();
      if (!failed_) value = value * 10 + TakeDigit();
    }
    return value;
  }

  int DigitsAfter(std::string_view separator) {
    failed_ |= !Skip(separator);
    return Digits(2);
  }

  TimeSpan Fraction() {
    TimeSpan fraction;
    failed_ |= !atDigit();
    for (std::int64_t unit = TimeSpan::kTicksPerSecond / 10; atDigit(); unit /= 10) {
      fraction.ticks += TakeDigit() * unit;
    }
    return fraction;
  }

  std::optional<TimeSpan> Zone() {
    if (Skip("Zz")) return TimeSpan{};
    const bool behind = Skip("-");
    if (!behind && !Skip("+")) return std::nullopt;
    int minutes = Digits(2) * 60;
    if (Skip(":") || atDigit()) minutes += Digits(2);
    return TimeSpan::FromMinutes(behind ? -minutes : minutes);
  }

  bool atDigit() const { return !rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9'; }
  bool readAll() const { return !failed_ && rest_.empty(); }

 private:
  int TakeDigit() {
    const int digit = rest_.front() - '0';
    rest_.remove_prefix(1);
    return digit;
  }

  std::string_view rest_;
  bool failed_ = false;
};

}  // namespace

DateTime::DateTime(std::int64_t ticks, Kind kind)
    : ticks_(std::clamp<std::int64_t>(ticks, 0, kLastTick)), kind_(kind) {}

DateTime DateTime::MaxValue() { return DateTime(kLastTick); }

std::optional<DateTime> DateTime::From(const Parts& p, Kind kind) {
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  if (!within(p.year, 1, 9999) || !within(p.month, 1, 12) || !within(p.day, 1, 31) ||
      !within(p.hour, 0, 23) || !within(p.minute, 0, 59) || !within(p.second, 0, 59) ||
      !within(p.millisecond, 0, 999)) {
    return std::nullopt;
  }
  const auto date = std::chrono::year(p.year) / p.month / p.day;
  if (!date.ok()) return std::nullopt;

  const std::int64_t day = std::chrono::sys_days(date).time_since_epoch().count() + kUnixEpochDay;
  const std::int64_t second = ((day * 24 + p.hour) * 60 + p.minute) * 60 + p.second;
  return DateTime((second * 1000 + p.millisecond) * TimeSpan::kTicksPerMillisecond, kind);
}

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch) {
  return DateTime(kUnixEpochDay * TimeSpan::kTicksPerDay, Kind::Utc) + sinceEpoch;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  IsoReader reader(text);
  reader.SkipSpace();
  Parts parts{reader.Digits(4), reader.DigitsAfter("-"), reader.DigitsAfter("-")};
  TimeSpan fraction;
  if (reader.Skip("Tt") || (reader.Skip(" ") && reader.atDigit())) {
    parts.hour = reader.Digits(2);
    parts.minute = reader.DigitsAfter(":");
    if (reader.Skip(":")) parts.second = reader.Digits(2);
    if (reader.Skip(".")) fraction = reader.Fraction();
  }
  const std::optional<TimeSpan> offset = reader.Zone();
  reader.SkipSpace();

  const auto reading = From(parts, offset ? Kind::Utc : Kind::Unspecified);
  if (!reader.readAll() || !reading) return std::nullopt;
  return offset ? (*reading + (fraction - *offset)).ToLocalTime() : *reading + fraction;
}

DateTime DateTime::UtcNow() { return Clock::Read().UtcNow(); }

DateTime::Parts DateTime::parts() const {
  const TimeSpan span{ticks_};
  const std::chrono::year_month_day date(
      std::chrono::sys_days(std::chrono::days(span.days() - kUnixEpochDay)));
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          span.hours(),
          span.minutes(),
          span.seconds(),
          span.milliseconds()};
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == Kind::Local || isZero()) return *this;
  DateTime local(ticks_ + Clock::Current().UtcOffsetAt(*this).ticks, Kind::Local);
  local.repeatedHour_ = local.ToUniversalTime() != *this;
  return local;
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == Kind::Utc || isZero()) return *this;

  // A change of offset near this reading gives it two possible meanings, or none.
  const Clock& clock = Clock::Current();
  const TimeSpan day{TimeSpan::kTicksPerDay};
  const TimeSpan before = clock.UtcOffsetAt(*this - day);
  const TimeSpan after = clock.UtcOffsetAt(*this + day);
  const auto holds = [&](TimeSpan offset) { return clock.UtcOffsetAt(*this - offset) == offset; };
  const bool changed = before != after && holds(after) && (repeatedHour_ || !holds(before));
  return DateTime(ticks_ - (changed ? after : before).ticks, Kind::Utc);
}

TimeSpan DateTime::ToUnixTime() const { return ToUniversalTime() - FromUnixTime({}); }

}  // namespace VostDigital
