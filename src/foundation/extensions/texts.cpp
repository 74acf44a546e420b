#include "foundation/extensions/texts.h"

#include "foundation/text/culture.h"
#include "foundation/text/strings.h"

namespace VostDigital::TavioStudio::ExtensionUtils {

std::string Reverse(std::string_view text) {
  std::string reversed(text.size(), '\0');
  while (!text.empty()) {
    const std::string_view character = FirstCharacters(text, 1);
    text.remove_prefix(character.size());
    character.copy(&reversed[text.size()], character.size());
  }
  return reversed;
}

std::string ToTitleCase(std::string_view text) { return Culture::Device().ToTitleCase(text); }

std::string ToTitleCaseInvariant(std::string_view text) { return Culture().ToTitleCase(text); }

}  // namespace VostDigital::TavioStudio::ExtensionUtils
