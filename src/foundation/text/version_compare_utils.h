#pragma once

#include <string_view>

namespace VostDigital::TavioStudio::VersionCompareUtils {

// -1, 0 or 1. The texts are split at every run of non-digits and compared number by number. A
// missing number counts as 0; a place where either is empty or beyond 32 bits is passed over.
int Compare(std::string_view version1, std::string_view version2);

inline bool Equals(std::string_view version1, std::string_view version2) {
  return Compare(version1, version2) == 0;
}

}  // namespace VostDigital::TavioStudio::VersionCompareUtils
