#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace VostDigital::TavioStudio {

// Texts are UTF-8, and a character is a code point. A stray byte counts as one and is kept.

// Every piece, the empty ones too. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Without the white space at both ends.
std::string_view Trim(std::string_view text);
// Cuts those characters, which are ASCII, from both ends.
std::string_view Trim(std::string_view text, std::string_view characters);
inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }

std::size_t CountCharacters(std::string_view text);
std::string_view FirstCharacters(std::string_view text, std::size_t count);

// Puts `value` for each "{0}". For texts from the server, whose other braces would upset fmt.
std::string FillIn(std::string text, std::string_view value);

// One character for one, whatever the device's language.
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

// Puts U+FFFD for each UTF-16 unit of Unicode's category C (control, format, surrogate, private
// use, unassigned). So a line break or a stray byte gives one, and any character above U+FFFF two.
std::string ReplaceNonPrintingUnits(std::string_view text);

}  // namespace VostDigital::TavioStudio
