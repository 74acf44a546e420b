#pragma once

#include <string>
#include <string_view>

// Keeps passwords, tokens, e-mail addresses and phone numbers out of the log. User names count as
// passwords: the sign-in sends one key as both.

namespace VostDigital::TavioStudio {

inline constexpr std::string_view kHidden = "***";

// Hides the query, and the segments that equal `userSegment`.
std::string AddressForLog(std::string_view url, std::string_view userSegment);

// Hides each text in a JSON document that may hold a secret, by its key or its look. Anything that
// is not JSON is judged as one text.
std::string WithoutSecrets(std::string_view text);

}  // namespace VostDigital::TavioStudio
