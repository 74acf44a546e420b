#pragma once

#include <memory>
#include <string_view>

#include <unicode/tblcoll.h>

namespace VostDigital::TavioStudio {

// Throws when the installation lacks ICU's data.
std::unique_ptr<icu::RuleBasedCollator> MakeCollator(const icu::Locale& locale,
                                                     icu::Collator::ECollationStrength strength);

int Collate(const icu::Collator& collator, std::string_view first, std::string_view second);

}  // namespace VostDigital::TavioStudio
