/*
 * Looks up the offset in the time zone database for the given moment, so daylight saving counts.
 */
#include "support/manual_clock.h"

#include <stdexcept>

#include <QDateTime>
#include <QTimeZone>

namespace VostDigital {

TimeSpan ManualClock::UtcOffsetAt(DateTime moment) const {
  if (zone == "UTC") return {};
  const QTimeZone rules(QByteArray::fromStdString(zone));
  if (!rules.isValid()) throw std::invalid_argument("Unknown time zone " + zone);
  // The division drops parts of a second.
  const auto seconds = (moment - DateTime::FromUnixTime({})).ticks / TimeSpan::kTicksPerSecond;
  return TimeSpan::FromSeconds(
      rules.offsetFromUtc(QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)));
}

}  // namespace VostDigital
