#include "prefs/link_parameters.h"

#include <vector>

#include "device/url_text.h"
#include "foundation/text/strings.h"

namespace VostDigital::TavioStudio {

std::optional<std::string> LinkParameter(std::string_view linkParams, std::string_view key) {
  const std::string unescaped = UnescapeUrl(linkParams);
  std::string_view query = Split(unescaped, '#').front();
  query.remove_prefix(FirstCharacters(query, 1).size());
  for (const std::string_view parameter : Split(query, '&')) {
    const std::vector<std::string_view> parts = Split(parameter, '=');
    if (parts.size() > 1 && parts[0] == key) return std::string(parts[1]);
  }
  return std::nullopt;
}

}  // namespace VostDigital::TavioStudio
