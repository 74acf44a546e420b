#pragma once

#include <string>
#include <string_view>

namespace VostDigital::TavioStudio::ExtensionUtils {

// Character by character, not byte by byte.
std::string Reverse(std::string_view text);

// Culture::ToTitleCase in the device's culture, and in the invariant one.
std::string ToTitleCase(std::string_view text);
std::string ToTitleCaseInvariant(std::string_view text);

}  // namespace VostDigital::TavioStudio::ExtensionUtils
