#pragma once

#include <string>

#include "engine/core/clock.h"

namespace VostDigital {

// A clock that moves only when a test moves it.
class ManualClock final : public Clock {
 public:
  // The wall clock; set it to make it jump. It starts at 2025-03-04 12:00 UTC.
  DateTime utcNow = *DateTime::From({2025, 3, 4, 12}, DateTime::Kind::Utc);
  // A name of the time zone database, such as "America/Sao_Paulo".
  std::string zone = "UTC";

  void Advance(TimeSpan span) {
    uptime_ += span;
    utcNow = utcNow + span;
  }

  TimeSpan Uptime() const override { return uptime_; }
  DateTime UtcNow() const override { return utcNow; }
  TimeSpan UtcOffsetAt(DateTime moment) const override;

 private:
  TimeSpan uptime_{TimeSpan::kTicksPerHour};
};

}  // namespace VostDigital
