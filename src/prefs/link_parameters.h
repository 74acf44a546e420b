#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VostDigital::TavioStudio {

// The value of `key` in link parameters such as "?a=1&b=2#top", unescaped. Its first character is
// taken for the "?", whatever it is. A name without "=" is no parameter, and of two with the same
// name the first counts.
std::optional<std::string> LinkParameter(std::string_view linkParams, std::string_view key);

}  // namespace VostDigital::TavioStudio
