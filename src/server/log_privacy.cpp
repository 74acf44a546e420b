/*
 * Replaces private parts of addresses and texts with kHidden before they are logged. Addresses are
 * cut at the slashes and compared with a known name. JSON is not parsed but walked from quote to
 * quote, and each value is judged by the last key seen and by its own look. Other text is judged
 * whole.
 */
#include "server/log_privacy.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "engine/values/date_time.h"
#include "foundation/text/strings.h"

namespace VostDigital::TavioStudio {
namespace {

bool Mentions(std::string_view text, std::initializer_list<std::string_view> words) {
  // Takes an unsigned char because tolower is undefined for negative values, which a plain char
  // can have.
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  return std::ranges::any_of(words, [&](std::string_view word) {
    return !std::ranges::search(text, word, {}, lower, lower).empty();
  });
}

// Blanks, dots, dashes and brackets do not break a run of digits, anything else does. "555-1234"
// has seven digits and passes; "2024-01-31" has eight but parses as a date, so it passes too.
bool MayHoldPhoneNumber(std::string_view text) {
  constexpr int kFewestDigits = 8;
  int digits = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      if (++digits == kFewestDigits) return !DateTime::Parse(text);
    } else if (std::string_view(" ().-").find(c) == std::string_view::npos) {
      digits = 0;
    }
  }
  return false;
}

bool MayBeSecret(std::string_view key, std::string_view value) {
  if (value.empty()) return false;
  // The words in a value find JSON that travels inside a text.
  return Mentions(key, {"user", "appPlayer", "password", "token"}) ||
         Mentions(value, {"@", "username", "password", "token"}) || MayHoldPhoneNumber(value);
}

// A backslash skips two characters, so an escaped quote does not end the string. The skip can
// overshoot a text that breaks off, hence the min.
std::size_t ClosingQuote(std::string_view json, std::size_t from) {
  while (from < json.size() && json[from] != '"') from += json[from] == '\\' ? 2 : 1;
  return std::min(from, json.size());
}

}  // namespace

std::string AddressForLog(std::string_view url, std::string_view userSegment) {
  const std::size_t query = url.find('?');
  std::string result;
  for (const std::string_view segment : Split(url.substr(0, query), '/')) {
    // The check for empty keeps an empty `userSegment` from matching empty segments.
    result.append(!segment.empty() && segment == userSegment ? kHidden : segment).push_back('/');
  }
  result.pop_back();
  if (query != std::string_view::npos) result.append("?").append(kHidden);
  return result;
}

std::string WithoutSecrets(std::string_view text) {
  if (!text.starts_with('{') && !text.starts_with('[')) {
    return std::string(MayBeSecret({}, text) ? kHidden : text);
  }
  std::string result;
  std::string_view key;
  for (std::size_t quote = text.find('"'); quote != text.npos; quote = text.find('"')) {
    const std::size_t end = ClosingQuote(text, quote + 1);
    const std::string_view inside = text.substr(quote + 1, end - quote - 1);
    result += text.substr(0, quote + 1);
    text.remove_prefix(std::min(end + 1, text.size()));

    // A string directly followed by a colon is a key. It stays in force for all strings up to the
    // next key, so every text in an array is judged by the array's key.
    const bool isKey = text.starts_with(':');
    if (isKey) key = inside;
    result.append(!isKey && MayBeSecret(key, inside) ? kHidden : inside).push_back('"');
  }
  return result.append(text);
}

}  // namespace VostDigital::TavioStudio
