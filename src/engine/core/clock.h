#pragma once

#include "engine/values/date_time.h"
#include "engine/values/time_span.h"

namespace VostDigital {

// The runtime's only source of time.
class Clock {
 public:
  virtual ~Clock() = default;

  static const Clock& Current();
  // Current(), for asking what time it is. See FrameLoop for why that is told apart.
  static const Clock& Read();

  // Never runs backwards, whatever happens to the wall clock.
  virtual TimeSpan Uptime() const = 0;
  virtual DateTime UtcNow() const = 0;
  // How far local time is ahead of UTC at that moment, which is read as UTC whatever its kind.
  virtual TimeSpan UtcOffsetAt(DateTime moment) const = 0;
};

class SystemClock final : public Clock {
 public:
  TimeSpan Uptime() const override;
  DateTime UtcNow() const override;
  TimeSpan UtcOffsetAt(DateTime moment) const override;
};

}  // namespace VostDigital
