#pragma once

#include <cmath>
#include <compare>
#include <cstdint>

namespace VostDigital {

// A signed count of 100-nanosecond ticks.
struct TimeSpan {
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = kTicksPerMillisecond * 1000;
  static constexpr std::int64_t kTicksPerMinute = kTicksPerSecond * 60;
  static constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;
  static constexpr std::int64_t kTicksPerDay = kTicksPerHour * 24;

  std::int64_t ticks = 0;

  // Rounded to whole milliseconds, halves away from zero. Lengths beyond the calendar's ten
  // thousand years are cut to that, so sums with dates cannot overflow; not-a-number gives zero.
  static TimeSpan FromMilliseconds(double count) {
    constexpr double kLongest = 3.2e14;
    if (std::isnan(count)) return {};
    return {std::llround(std::fmax(-kLongest, std::fmin(count, kLongest))) * kTicksPerMillisecond};
  }
  static TimeSpan FromSeconds(double count) { return FromMilliseconds(count * 1000); }
  static TimeSpan FromMinutes(double count) { return FromSeconds(count * 60); }
  static TimeSpan FromHours(double count) { return FromMinutes(count * 60); }
  static TimeSpan FromDays(double count) { return FromHours(count * 24); }

  // The parts of the span, each with the span's sign.
  constexpr int days() const { return static_cast<int>(ticks / kTicksPerDay); }
  constexpr int hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  constexpr int minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  constexpr int seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  constexpr int milliseconds() const {
    return static_cast<int>(ticks / kTicksPerMillisecond % 1000);
  }

  constexpr double totalDays() const { return In(kTicksPerDay); }
  constexpr double totalHours() const { return In(kTicksPerHour); }
  constexpr double totalMinutes() const { return In(kTicksPerMinute); }
  constexpr double totalSeconds() const { return In(kTicksPerSecond); }
  constexpr double totalMilliseconds() const { return In(kTicksPerMillisecond); }

  constexpr TimeSpan Abs() const { return {ticks < 0 ? -ticks : ticks}; }
  constexpr TimeSpan operator-() const { return {-ticks}; }
  constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr double In(std::int64_t unit) const {
    return static_cast<double>(ticks) / static_cast<double>(unit);
  }
};

}  // namespace VostDigital
