#include "foundation/extensions/text_colors.h"

#include <fmt/format.h>

namespace VostDigital::TavioStudio::ExtensionUtils {

std::string ToHexString(Color color, bool ignoreAlpha, bool appendHexSymbol) {
  return (appendHexSymbol ? "#" : "") + ToHtmlStringRGBA(color).substr(0, ignoreAlpha ? 6 : 8);
}

std::string ToHexString(Color32 color, bool ignoreAlpha, bool appendHexSymbol) {
  return ToHexString(ToColor(color), ignoreAlpha, appendHexSymbol);
}

std::string ToColorHexString(Vector4 rgba, bool ignoreAlpha, bool appendHexSymbol) {
  return ToHexString(Color{rgba.x, rgba.y, rgba.z, rgba.w}, ignoreAlpha, appendHexSymbol);
}

Color FromHtmlString(Color, std::string_view htmlString) {
  if (const auto color = ParseHtmlColor(htmlString)) return *color;
  throw FormatError(fmt::format("Unable to convert the HTML string \"{}\".", htmlString));
}

Color32 FromHtmlString(Color32, std::string_view htmlString) {
  return ToColor32(FromHtmlString(Color(), htmlString));
}

void SetTextColor(GuiStyle& style, Color normal, Color active, Color focused, Color hover) {
  style = {normal, active, focused, hover};
}

void SetTextColor(GuiStyle& style, Color color, float activeColorMultiplier) {
  SetTextColor(style, color, color * activeColorMultiplier, color, color);
}

}  // namespace VostDigital::TavioStudio::ExtensionUtils
