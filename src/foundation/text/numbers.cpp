/*
 * Converts floating-point numbers to text and back without regard to the device's language. Each
 * direction has one helper for both widths: FormatDigits takes the number of significant digits,
 * and ParseReal is a template on the type.
 */
#include "foundation/text/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace VostDigital::TavioStudio {
namespace {

std::string FormatDigits(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Negative zero equals 0 as well, so it is written without its sign.
  return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text) {
  text = Trim(text);
  if (text == "NaN") return std::numeric_limits<Real>::quiet_NaN();
  const Real sign = text.starts_with('-') ? -1 : 1;
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  if (text == "Infinity") return sign * std::numeric_limits<Real>::infinity();
  // The sign is already cut, so a second one ends here, as do the "inf" and "nan" that from_chars
  // would accept.
  if (text.find_first_of("0123456789.") != 0) return std::nullopt;

  std::string digits(text);
  // Commas are dropped only before the point or exponent: "1,234.5" becomes "1234.5", but "1.2,3"
  // keeps its comma and is refused below.
  const auto wholeEnd = digits.begin() + std::min(digits.find_first_of(".eE"), digits.size());
  digits.erase(std::remove(digits.begin(), wholeEnd, ','), wholeEnd);

  const char *begin = digits.data(), *end = begin + digits.size();
  Real value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  if (stop != end) return std::nullopt;
  if (error == std::errc()) return sign * value;

  // Out of range: what is too small is zero.
  long double wide = 1;
  // For a float, "1e-50" is less than 1 here and gives 0, while "1e50" gives none.
  std::from_chars(begin, end, wide);
  return wide < 1 ? std::optional<Real>(0) : std::nullopt;
}

}  // namespace

std::string FormatGeneral(float value) { return FormatDigits(value, 7); }
std::string FormatGeneral(double value) { return FormatDigits(value, 15); }

std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }

}  // namespace VostDigital::TavioStudio
