#pragma once

#include <string>
#include <string_view>

namespace VostDigital::TavioStudio {

// An address that holds a whole document: "data:", its type, and its bytes in Base64. A browser
// shows it as a document of its own, with an origin that no other address shares: it reads no
// local file, and its relative links lead nowhere.
std::string ToDataAddress(std::string_view mimeType, std::string_view bytes);

}  // namespace VostDigital::TavioStudio
