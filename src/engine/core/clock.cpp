/*
 * Reads steady time, wall time and the local offset from the system, and finds the runtime's Clock
 * service. Read also notes the read with the frame loop, which requests another frame while
 * something is polling.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"

namespace VostDigital {
namespace {

template <class StandardClock>
TimeSpan SinceEpoch() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  // Anything finer than a tick is cut off.
  return {std::chrono::duration_cast<Ticks>(StandardClock::now().time_since_epoch()).count()};
}

}  // namespace

const Clock& Clock::Current() { return Service<Clock>(); }

const Clock& Clock::Read() {
  Service<FrameLoop>().NoteTimeRead();
  return Current();
}

TimeSpan SystemClock::Uptime() const { return SinceEpoch<std::chrono::steady_clock>(); }

DateTime SystemClock::UtcNow() const {
  return DateTime::FromUnixTime(SinceEpoch<std::chrono::system_clock>());
}

TimeSpan SystemClock::UtcOffsetAt(DateTime moment) const {
  const std::time_t seconds =
      (moment - DateTime::FromUnixTime({})).ticks / TimeSpan::kTicksPerSecond;
  std::tm local{};
  // If the conversion fails, the offset is zero, so local time equals UTC.
  if (!localtime_r(&seconds, &local)) return {};
  return {local.tm_gmtoff * TimeSpan::kTicksPerSecond};
}

}  // namespace VostDigital
