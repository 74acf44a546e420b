/*
 * Finds the charset of an HTML document from its raw bytes. A byte order mark decides at once;
 * otherwise a lowered copy of the head is searched, tag by tag, for the first usable name, and
 * UTF-8 is the answer when there is none.
 */
#include "device/internal/document_charset.h"

#include <algorithm>
#include <cctype>

namespace VostDigital {
namespace {

// As far as a browser looks for the name before it begins to read.
constexpr std::size_t kPrescan = 1024;

bool IsNameCharacter(char c) {
  // The cast matters: isalnum is undefined for a negative char, which bytes above 127 can be.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' ||
         c == ':';
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

// In `<meta charset="x">` or `<meta http-equiv="Content-Type" content="text/html; charset=x">`.
std::string NameInMeta(const std::string& head) {
  for (std::size_t meta = head.find("<meta"); meta != std::string::npos;
       meta = head.find("<meta", meta + 1)) {
    // Without a '>' the length below is still huge, so substr takes the rest: a tag cut off by the
    // prescan is searched too.
    const std::size_t end = head.find('>', meta);
    const std::string_view tag = std::string_view(head).substr(meta, end - meta);
    std::size_t at = tag.find("charset");
    if (at == std::string_view::npos) continue;
    // 7 is the length of "charset". For `charset = "x"` this lands on '=', and the next search
    // skips the blank and the quote to reach x.
    at = tag.find_first_not_of(' ', at + 7);
    if (at == std::string_view::npos || tag[at] != '=') continue;
    at = tag.find_first_not_of(" \"'", at + 1);
    if (at == std::string_view::npos) continue;
    std::size_t stop = at;
    while (stop < tag.size() && IsNameCharacter(tag[stop])) ++stop;
    if (stop > at) return std::string(tag.substr(at, stop - at));
  }
  return {};
}

}  // namespace

std::string NamedCharset(std::string_view html) {
  if (html.starts_with("\xEF\xBB\xBF")) return "utf-8";
  if (html.starts_with("\xFF\xFE")) return "utf-16le";
  if (html.starts_with("\xFE\xFF")) return "utf-16be";
  const std::string named = NameInMeta(Lowered(html.substr(0, kPrescan)));
  return named.empty() ? "utf-8" : named;
}

}  // namespace VostDigital
