#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "foundation/text/compare_utils.h"

namespace VostDigital::TavioStudio {

// The `class` texts of one family of records, in the order of the enumeration of its kinds.
template <class Kind, std::size_t kCount>
struct ServerClasses {
  std::array<std::string_view, kCount> texts;

  constexpr std::string_view operator[](Kind kind) const {
    return texts[static_cast<std::size_t>(kind)];
  }

  // Case and accents do not matter.
  std::optional<Kind> Find(std::string_view text) const {
    auto found = std::ranges::find(texts, text);
    if (found == texts.end()) {
      found = std::ranges::find_if(
          texts, [text](std::string_view known) { return CompareUtils::Equals(known, text); });
    }
    if (found == texts.end()) return std::nullopt;
    return static_cast<Kind>(found - texts.begin());
  }
};

}  // namespace VostDigital::TavioStudio
