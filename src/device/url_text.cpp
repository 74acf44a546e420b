/*
 * Decodes the text in one pass, byte by byte.
 */
#include "device/url_text.h"

#include <charconv>

namespace VostDigital {

std::string UnescapeUrl(std::string_view text) {
  std::string plain;
  for (const char *at = text.data(), *end = at + text.size(); at != end; ++at) {
    unsigned char byte = 0;
    // Both digits must be read: "%41" gives "A", while "%4G" stops after one and stays.
    if (*at == '%' && end - at >= 3 && std::from_chars(at + 1, at + 3, byte, 16).ptr == at + 3) {
      plain += static_cast<char>(byte);
      at += 2;
    } else {
      plain += *at == '+' ? ' ' : *at;
    }
  }
  return plain;
}

}  // namespace VostDigital
