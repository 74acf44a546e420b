/*
 * Cuts, counts and maps UTF-8 text by code point. Most functions walk the text through
 * TakeCharacter, which takes one character off the front of a view, and they compare the view
 * before and after to find the bytes it covered. Those that return views copy nothing, so the
 * caller's text must outlive the result.
 */
#include "foundation/text/strings.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace VostDigital::TavioStudio {
namespace {

// Negative for bytes that are not UTF-8.
UChar32 TakeCharacter(std::string_view& text) {
  // The text must not be empty, because U8_NEXT reads a byte before it looks at the length. It
  // moves on even over malformed bytes, so the callers' loops end.
  std::size_t length = 0;
  UChar32 character = 0;
  // NOLINTNEXTLINE(bugprone-assignment-in-if-condition,bugprone-inc-dec-in-conditions): ICU's code
  U8_NEXT(text.data(), length, text.size(), character);
  text.remove_prefix(length);
  return character;
}

// NOLINTNEXTLINE(readability-function-size): the nesting is that of ICU's macro.
void AppendCharacter(std::string& text, UChar32 character) {
  char bytes[U8_MAX_LENGTH];
  std::size_t length = 0;
  U8_APPEND_UNSAFE(bytes, length, character);
  text.append(bytes, length);
}

std::string MapCharacters(std::string_view text, UChar32 (*map)(UChar32)) {
  std::string result;
  while (!text.empty()) {
    const char* begin = text.data();
    if (const UChar32 character = TakeCharacter(text); character < 0) {
      // Malformed bytes are copied as they stand, since the map takes only code points.
      result.append(begin, text.data());
    } else {
      AppendCharacter(result, map(character));
    }
  }
  return result;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t end = text.find(separator);
    // "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string_view Trim(std::string_view text, std::string_view characters) {
  // If every character is to be cut, the first search finds nothing and min keeps the cut within
  // the text. The last search then gives npos, and npos + 1 is 0.
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view Trim(std::string_view text) {
  const char *begin = nullptr, *end = nullptr;
  while (!text.empty()) {
    const char* at = text.data();
    if (u_isUWhiteSpace(TakeCharacter(text))) continue;
    if (!begin) begin = at;
    // The end moves past each character that is not white space, so white space between two words
    // stays and only the trailing run is left out.
    end = text.data();
  }
  return begin ? std::string_view(begin, end) : text;
}

std::size_t CountCharacters(std::string_view text) {
  std::size_t count = 0;
  for (; !text.empty(); ++count) TakeCharacter(text);
  return count;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
  // The rest is a tail of the text, so the difference in size is the length in bytes of what was
  // taken: 2 for the first character of "éa".
  return text.substr(0, text.size() - rest.size());
}

std::string FillIn(std::string text, std::string_view value) {
  constexpr std::string_view kGap = "{0}";
  // The search goes on behind the inserted value, so a "{0}" inside the value stays and cannot
  // keep the loop running.
  for (auto at = text.find(kGap); at != std::string::npos;
       at = text.find(kGap, at + value.size())) {
    text.replace(at, kGap.size(), value);
  }
  return text;
}

std::string ToUpperInvariant(std::string_view text) { return MapCharacters(text, u_toupper); }
std::string ToLowerInvariant(std::string_view text) { return MapCharacters(text, u_tolower); }

std::string ReplaceNonPrintingUnits(std::string_view text) {
  constexpr std::string_view kReplacement = "\uFFFD";
  std::string result;
  while (!text.empty()) {
    const char* begin = text.data();
    // In UTF-16 such a character is a pair of surrogates, hence two replacements.
    if (const UChar32 character = TakeCharacter(text); character > 0xFFFF) {
      result.append(kReplacement).append(kReplacement);
    } else if (character < 0 || (U_GET_GC_MASK(character) & U_GC_C_MASK) != 0) {
      result.append(kReplacement);
    } else {
      result.append(begin, text.data());
    }
  }
  return result;
}

}  // namespace VostDigital::TavioStudio
