/*
 * Orders version texts by their numbers instead of their letters, so "1.10" comes after "1.9".
 * NumbersOf turns each text into a list, and Compare lets the first differing pair decide.
 */
#include "foundation/text/version_compare_utils.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "foundation/text/numbers.h"

namespace VostDigital::TavioStudio::VersionCompareUtils {
namespace {

std::vector<std::optional<int>> NumbersOf(std::string_view version) {
  constexpr std::string_view kDigits = "0123456789";
  std::vector<std::optional<int>> numbers;
  for (;;) {
    const std::size_t end = version.find_first_not_of(kDigits);
    // Text that starts or ends with a non-digit adds an empty piece, which parses to none: "v1.2"
    // gives none, 1, 2.
    numbers.push_back(ParseInteger<int>(version.substr(0, end)));
    if (end == std::string_view::npos) return numbers;
    version.remove_prefix(std::min(version.find_first_of(kDigits, end), version.size()));
  }
}

}  // namespace

int Compare(std::string_view version1, std::string_view version2) {
  auto first = NumbersOf(version1), second = NumbersOf(version2);
  const std::size_t count = std::max(first.size(), second.size());
  // Padding with zeros makes "1.2" equal to "1.2.0".
  first.resize(count, 0);
  second.resize(count, 0);
  for (std::size_t i = 0; i < count; ++i) {
    if (first[i] && second[i] && first[i] != second[i]) return first[i] < second[i] ? -1 : 1;
  }
  return 0;
}

}  // namespace VostDigital::TavioStudio::VersionCompareUtils
