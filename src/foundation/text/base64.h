/*
 * Converts bytes to Base64 text and back; the strings may hold zero bytes.
 */
#pragma once

#include <string>
#include <string_view>

#include "foundation/text/format_error.h"

namespace VostDigital::TavioStudio {

std::string ToBase64(std::string_view bytes);
// Throws FormatError.
std::string FromBase64(std::string_view text);

}  // namespace VostDigital::TavioStudio
