/*
 * Compares and searches UTF-8 texts with ICU's root collation at primary strength. The searches
 * share FindMatch, which looks in UTF-16 and returns a byte range of the original text; the index,
 * prefix and suffix functions only interpret that range. The collator is built on first use and
 * shared as const, so code that needs a changeable one copies it.
 */
#include "foundation/text/compare_utils.h"

#include <optional>

#include <unicode/stsearch.h>

#include "foundation/internal/collation.h"
#include "foundation/text/strings.h"

namespace VostDigital::TavioStudio::CompareUtils {
namespace {

const icu::RuleBasedCollator& BlindCollator() {
  static const auto collator = MakeCollator(icu::Locale::getRoot(), icu::Collator::PRIMARY);
  return *collator;
}

struct Match {
  std::size_t begin, end;
};

enum class Which { First, Last };

std::optional<Match> FindMatch(std::string_view text, std::string_view searched, Which which) {
  // Not a test for zero length: a text made only of characters that the collation ignores also
  // counts as empty.
  if (Equals(searched, "")) {
    const std::size_t at = which == Which::First ? 0 : text.size();
    return Match{at, at};
  }
  if (text.empty()) return std::nullopt;

  const auto wide = icu::UnicodeString::fromUTF8(text);
  icu::RuleBasedCollator collator(BlindCollator());
  UErrorCode status = U_ZERO_ERROR;
  icu::StringSearch search(icu::UnicodeString::fromUTF8(searched), wide, &collator, nullptr,
                           status);
  if (U_FAILURE(status)) return std::nullopt;
  const int at = which == Which::First ? search.first(status) : search.last(status);
  if (at == USEARCH_DONE) return std::nullopt;

  // ICU counts UTF-16 units, callers count bytes. In "éa", "a" is at unit 1, but the one character
  // before it takes two bytes, so the offset is 2.
  const auto bytesBefore = [&](int index) {
    return FirstCharacters(text, wide.countChar32(0, index)).size();
  };
  return Match{bytesBefore(at), bytesBefore(at + search.getMatchedLength())};
}

int OffsetOf(std::optional<Match> match) { return match ? static_cast<int>(match->begin) : -1; }

}  // namespace

int Compare(std::string_view first, std::string_view second) {
  return first == second ? 0 : Collate(BlindCollator(), first, second);
}

bool Equals(std::string_view first, std::string_view second) { return Compare(first, second) == 0; }

bool EqualsKeepingCase(std::string_view first, std::string_view second) {
  icu::RuleBasedCollator collator(BlindCollator());
  UErrorCode status = U_ZERO_ERROR;
  // Primary strength drops both accents and case; the case level brings back case alone, so "e"
  // equals "é" but not "E".
  collator.setAttribute(UCOL_CASE_LEVEL, UCOL_ON, status);
  return Collate(collator, first, second) == 0;
}

int IndexOf(std::string_view text, std::string_view searched) {
  return OffsetOf(FindMatch(text, searched, Which::First));
}

int LastIndexOf(std::string_view text, std::string_view searched) {
  return OffsetOf(FindMatch(text, searched, Which::Last));
}

bool IsPrefix(std::string_view text, std::string_view prefix) {
  const auto match = FindMatch(text, prefix, Which::First);
  // What stands before the match need only compare as empty, so ignorable characters there do not
  // spoil the prefix.
  return match && Equals(text.substr(0, match->begin), "");
}

bool IsSuffix(std::string_view text, std::string_view suffix) {
  const auto match = FindMatch(text, suffix, Which::Last);
  return match && Equals(text.substr(match->end), "");
}

}  // namespace VostDigital::TavioStudio::CompareUtils
