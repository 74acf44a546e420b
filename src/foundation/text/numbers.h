#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/text/strings.h"

namespace VostDigital::TavioStudio {

// Number texts that are the same in every language.

// The general format: 7 significant digits for a float and 15 for a double, no trailing zeros, and
// an exponent for what is too large or small for them (0.1, 1.234568E+07, 1E-05, NaN, -Infinity).
std::string FormatGeneral(float value);
std::string FormatGeneral(double value);

// These accept surrounding white space, a sign, group commas, a decimal point and an exponent, and
// all that FormatGeneral writes. None for anything else, and for a number too large for the type.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Decimal digits, with a sign and surrounding white space at most.
template <std::integral Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Integer value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace VostDigital::TavioStudio
