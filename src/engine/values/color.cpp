#include "engine/values/color.h"

#include <charconv>

#include <QColor>

#include <fmt/format.h>

namespace VostDigital {

std::optional<Color> ParseHtmlColor(std::string_view text) {
  if (!text.starts_with('#')) {
    const QColor named = QColor::fromString(QUtf8StringView(text.data(), std::ssize(text)));
    if (!named.isValid()) return std::nullopt;
    return Color{named.redF(), named.greenF(), named.blueF(), named.alphaF()};
  }

  // Qt reads eight digits with the alpha first, so the digits are ours to read.
  std::string digits(text.substr(1));
  if (digits.size() == 3 || digits.size() == 4) {
    for (std::size_t i = 0; i < digits.size(); i += 2) digits.insert(i, 1, digits[i]);
  }
  if (digits.size() == 6) digits += "FF";
  if (digits.size() != 8) return std::nullopt;

  std::uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  if (std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
  const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
  return ToColor({byte(24), byte(16), byte(8), byte(0)});
}

std::string ToHtmlStringRGBA(Color color) {
  const Color32 c = ToColor32(color);
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

}  // namespace VostDigital
