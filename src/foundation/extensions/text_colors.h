#pragma once

#include <string>
#include <string_view>

#include "engine/values/color.h"
#include "engine/values/vector.h"
#include "foundation/text/format_error.h"

namespace VostDigital::TavioStudio::ExtensionUtils {

// "#RRGGBBAA" in upper case.
std::string ToHexString(Color color, bool ignoreAlpha = false, bool appendHexSymbol = true);
std::string ToHexString(Color32 color, bool ignoreAlpha = false, bool appendHexSymbol = true);
std::string ToColorHexString(Vector4 rgba, bool ignoreAlpha = false, bool appendHexSymbol = true);

// The first argument only chooses the result's type. Throws FormatError.
Color FromHtmlString(Color, std::string_view htmlString);
Color32 FromHtmlString(Color32, std::string_view htmlString);

// The colours of a text in each of its states.
struct GuiStyle {
  Color normal, active, focused, hover;
  bool operator==(const GuiStyle&) const = default;
};

void SetTextColor(GuiStyle& style, Color normal, Color active, Color focused, Color hover);
void SetTextColor(GuiStyle& style, Color color, float activeColorMultiplier = 1);

}  // namespace VostDigital::TavioStudio::ExtensionUtils
