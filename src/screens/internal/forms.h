#pragma once

#include <string>
#include <string_view>

#include "engine/controls/input_field.h"

namespace VostDigital::TavioStudio::Forms {

inline constexpr std::string_view TrimChars = "\r\n\t ";

// A scene may leave a field out. It then reads as empty and takes nothing.
std::string TextOf(const InputField* field);
std::string TrimmedTextOf(const InputField* field);
void Fill(InputField* field, const std::string& text);

std::string DigitsOf(std::string_view text);

}  // namespace VostDigital::TavioStudio::Forms
