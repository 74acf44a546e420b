/*
 * Builds ICU collators for a locale and compares two UTF-8 texts with one of them.
 */
#include "foundation/internal/collation.h"

#include <stdexcept>
#include <string>

namespace VostDigital::TavioStudio {

std::unique_ptr<icu::RuleBasedCollator> MakeCollator(const icu::Locale& locale,
                                                     icu::Collator::ECollationStrength strength) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RuleBasedCollator> collator(
      static_cast<icu::RuleBasedCollator*>(icu::Collator::createInstance(locale, status)));
  // A failure leaves the pointer null, so this check must come before setStrength. U_FAILURE lets
  // warnings pass, such as a fallback to the root locale's rules.
  if (U_FAILURE(status)) {
    throw std::runtime_error(std::string("Texts cannot be compared: ") + u_errorName(status));
  }
  collator->setStrength(strength);
  return collator;
}

int Collate(const icu::Collator& collator, std::string_view first, std::string_view second) {
  UErrorCode status = U_ZERO_ERROR;
  return collator.compareUTF8(first, second, status);
}

}  // namespace VostDigital::TavioStudio
