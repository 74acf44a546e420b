/*
 * Writes plain values as text in fixed forms and hands the string to setText. The operations are
 * registered for reflection, so they can be called by name. Dates and times go through two shared
 * helpers, and the combined form is their two results joined by a space.
 */
#include "uiext/graphics/improved_text.h"

#include <fmt/format.h>

#include "engine/reflection/reflect.h"
#include "foundation/text/numbers.h"

namespace VostDigital::Libs::UIExtensions {

namespace {

std::string DateText(DateTime::Parts p) {
  return fmt::format("{:02}/{:02}/{:04}", p.day, p.month, p.year);
}

std::string TimeText(DateTime::Parts p) {
  return fmt::format("{:02}:{:02}:{:02}", p.hour, p.minute, p.second);
}

}  // namespace

REFLECT(ImprovedText) {
  REFLECT_OPERATION(SetFromTimeSpan);
  REFLECT_OPERATION(SetFromDateTime);
  REFLECT_OPERATION(SetFromDateTime_Date);
  REFLECT_OPERATION(SetFromDateTime_Time);
  REFLECT_OPERATION(SetFromInt);
  REFLECT_OPERATION(SetFromLong);
  REFLECT_OPERATION(SetFromFloat);
  REFLECT_OPERATION(SetFromDouble);
  REFLECT_OPERATION(SetFromBool);
  REFLECT_OPERATION(SetColor);
}

void ImprovedText::SetFromTimeSpan(TimeSpan value) {
  // The sign is written once in front, and the parts are taken from the length without it.
  const TimeSpan length = value.Abs();
  // Hours are the whole count and may pass 24: a span of 26 hours and 5 seconds gives 26:00:05.
  // Below one hour the part is left out, so minus 5 seconds gives -00:05.
  const std::int64_t hours = length.ticks / TimeSpan::kTicksPerHour;
  setText(fmt::format("{}{}{:02}:{:02}", value.ticks < 0 ? "-" : "",
                      hours > 0 ? fmt::format("{:02}:", hours) : "", length.minutes(),
                      length.seconds()));
}

void ImprovedText::SetFromDateTime(DateTime value) {
  setText(DateText(value.parts()) + ' ' + TimeText(value.parts()));
}

void ImprovedText::SetFromDateTime_Date(DateTime value) { setText(DateText(value.parts())); }

void ImprovedText::SetFromDateTime_Time(DateTime value) { setText(TimeText(value.parts())); }

void ImprovedText::SetFromFloat(float value) { setText(TavioStudio::FormatGeneral(value)); }

void ImprovedText::SetFromDouble(double value) { setText(TavioStudio::FormatGeneral(value)); }

}  // namespace VostDigital::Libs::UIExtensions
