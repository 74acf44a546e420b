#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/values/color.h"

namespace VostDigital {

struct TextRun {
  std::string text;
  bool bold = false;
  std::optional<Color> color;

  bool operator==(const TextRun&) const = default;
};

// Cuts a text at its <b> and <color=...> tags. Anything else, a closing tag that closes nothing
// included, stays text.
std::vector<TextRun> ParseRichText(std::string_view text);

}  // namespace VostDigital
