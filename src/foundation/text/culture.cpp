/*
 * Orders texts, capitalises them and formats dates by the rules of a language, through ICU. A
 * Culture only points to immutable Rules, so its copies share one locale and one collator. Find
 * checks a name before it builds them, and the device's culture is made from the language and
 * region that the device reports.
 */
#include "foundation/text/culture.h"

#include <cstdint>

#include <unicode/datefmt.h>
#include <unicode/stringoptions.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>

#include "device/device_info.h"
#include "engine/core/runtime.h"
#include "foundation/internal/collation.h"

namespace VostDigital::TavioStudio {
namespace {

icu::Locale LocaleNamed(std::string_view name) {
  if (name.empty()) return icu::Locale::getRoot();
  UErrorCode status = U_ZERO_ERROR;
  return icu::Locale::forLanguageTag(name, status);
}

// Combining marks count, so an accent stored as a character of its own does not split its word.
bool ContinuesWord(UChar32 character) {
  return u_isalnum(character) || (U_GET_GC_MASK(character) & U_GC_M_MASK) || character == '\'' ||
         character == U'’';
}

struct DeviceCulture {
  DeviceCulture() {
    const DeviceFacts& facts = Service<DeviceInfo>().facts();
    const std::string region = facts.region.empty() ? "" : "-" + facts.region;
    // The member is already the invariant culture when this body runs, and stays so if Find knows
    // no such language. "pt" and "BR" are looked up as "pt-BR".
    culture = Culture::Find(facts.language + region).value_or(culture);
  }

  Culture culture;
};

}  // namespace

// The order of the members matters: the locale is made from the name, and the collator from the
// locale.
struct Culture::Rules {
  std::string name;
  icu::Locale locale = LocaleNamed(name);
  std::unique_ptr<icu::Collator> collator = MakeCollator(locale, icu::Collator::TERTIARY);
};

Culture::Culture() : Culture("") {}

Culture::Culture(std::string_view name) : rules_(std::make_shared<Rules>(std::string(name))) {}

std::optional<Culture> Culture::Find(std::string_view name) {
  const icu::Locale locale = LocaleNamed(name);
  // ICU accepts well-formed tags of unknown languages, but has no ISO code for them. The root
  // locale has none either, hence the exception for the empty name.
  const bool known = !locale.isBogus() && *locale.getISO3Language() != '\0';
  if (!known && !name.empty()) return std::nullopt;
  return Culture(name);
}

const Culture& Culture::Device() { return Service<DeviceCulture>().culture; }

const std::string& Culture::name() const { return rules_->name; }

int Culture::Compare(std::string_view first, std::string_view second) const {
  return Collate(*rules_->collator, first, second);
}

std::string Culture::ToTitleCase(std::string_view text) const {
  const auto wide = icu::UnicodeString::fromUTF8(text);
  std::string result;
  // Each pass takes a whole word, or a single character outside one. "don't STOP" splits into
  // "don't", " " and "STOP", and becomes "Don't STOP".
  for (int begin = 0, end = 0; begin < wide.length(); begin = end) {
    const bool isWord = u_isalpha(wide.char32At(begin));
    bool hasLowerCase = false;
    do {
      hasLowerCase |= u_islower(wide.char32At(end)) != 0;
      end = wide.moveIndex32(end, 1);
    } while (isWord && end < wide.length() && ContinuesWord(wide.char32At(end)));

    icu::UnicodeString piece(wide, begin, end - begin);
    // The option treats the piece as one unit, so no capital follows an apostrophe.
    if (hasLowerCase) piece.toTitle(nullptr, rules_->locale, U_TITLECASE_WHOLE_STRING);
    piece.toUTF8String(result);
  }
  return result;
}

std::string Culture::FormatDateAndTime(DateTime reading) const {
  const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateTimeInstance(
      icu::DateFormat::kMedium, icu::DateFormat::kShort, rules_->locale));
  std::string text;
  if (!format) return text;
  // In UTC, ICU shows the reading's own figures, whatever the zone of the machine.
  format->setTimeZone(*icu::TimeZone::getGMT());
  // Relabels the same ticks as UTC instead of converting them, so noon stays noon.
  const DateTime asUtc(reading.ticks(), DateTime::Kind::Utc);
  const std::int64_t milliseconds = asUtc.ToUnixTime().ticks / TimeSpan::kTicksPerMillisecond;
  icu::UnicodeString wide;
  format->format(static_cast<UDate>(milliseconds), wide).toUTF8String(text);
  return text;
}

}  // namespace VostDigital::TavioStudio
