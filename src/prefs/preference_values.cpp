#include "prefs/preference_values.h"

#include <algorithm>

#include "foundation/text/culture.h"

namespace VostDigital::TavioStudio {

std::vector<std::string> SortedKeys(std::vector<std::string> keys) {
  const Culture& culture = Culture::Device();
  std::ranges::stable_sort(keys, [&culture](const std::string& first, const std::string& second) {
    return culture.Compare(first, second) < 0;
  });
  return keys;
}

}  // namespace VostDigital::TavioStudio
