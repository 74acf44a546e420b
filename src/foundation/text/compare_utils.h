#pragma once

#include <string_view>

namespace VostDigital::TavioStudio::CompareUtils {

// Comparison that ignores case and accents, and is the same in every language.

// Negative, zero or positive as `first` sorts before, with or after `second`.
int Compare(std::string_view first, std::string_view second);
bool Equals(std::string_view first, std::string_view second);
// Blind to accents only.
bool EqualsKeepingCase(std::string_view first, std::string_view second);

// The byte offset of the match, or -1. The empty text is found at both ends of any text.
int IndexOf(std::string_view text, std::string_view searched);
int LastIndexOf(std::string_view text, std::string_view searched);

bool IsPrefix(std::string_view text, std::string_view prefix);
bool IsSuffix(std::string_view text, std::string_view suffix);

inline bool Contains(std::string_view text, std::string_view searched) {
  return IndexOf(text, searched) >= 0;
}
inline bool StartsWith(std::string_view text, std::string_view prefix) {
  return IsPrefix(text, prefix);
}
inline bool EndsWith(std::string_view text, std::string_view suffix) {
  return IsSuffix(text, suffix);
}

}  // namespace VostDigital::TavioStudio::CompareUtils
