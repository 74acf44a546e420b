#pragma once

#include <string>
#include <string_view>

namespace VostDigital {

// Reads percent escapes as bytes and "+" as a space. A "%" that begins no escape stays as it is.
std::string UnescapeUrl(std::string_view text);

}  // namespace VostDigital
