/*
 * Gives compound values such as vectors, rectangles and colours a text made of their numbers.
 * PartsOf ties a value's fields together by reference, and the templates for HasParts types walk
 * that tuple, passing each number to the plain overload of Write or ReadInto. The order in PartsOf
 * is thus the order in the text, and changing it changes what existing texts mean.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/values/color.h"
#include "engine/values/date_time.h"
#include "engine/values/rect.h"
#include "foundation/text/format_error.h"
#include "foundation/text/strings.h"

namespace VostDigital::TavioStudio::ValueTexts {

// The invariant text of each plain type. Reading throws FormatError.

std::string Write(std::int32_t value);
std::string Write(std::int64_t value);
std::string Write(float value);
std::string Write(double value);
std::string Write(bool value);
std::string Write(const std::string& value);
std::string Write(DateTime value);
std::string Write(TimeSpan value);
std::string Write(Color32 value);

void ReadInto(std::string_view text, std::int32_t& value);
void ReadInto(std::string_view text, std::int64_t& value);
void ReadInto(std::string_view text, float& value);
void ReadInto(std::string_view text, double& value);
void ReadInto(std::string_view text, bool& value);
void ReadInto(std::string_view text, std::string& value);
void ReadInto(std::string_view text, DateTime& value);
void ReadInto(std::string_view text, TimeSpan& value);
void ReadInto(std::string_view text, Color32& value);

// The other types are these numbers, separated by commas.
inline auto PartsOf(Vector2& v) { return std::tie(v.x, v.y); }
inline auto PartsOf(Vector2Int& v) { return std::tie(v.x, v.y); }
inline auto PartsOf(Vector3& v) { return std::tie(v.x, v.y, v.z); }
inline auto PartsOf(Vector3Int& v) { return std::tie(v.x, v.y, v.z); }
inline auto PartsOf(Vector4& v) { return std::tie(v.x, v.y, v.z, v.w); }
inline auto PartsOf(Rect& r) { return std::tie(r.x, r.y, r.width, r.height); }
inline auto PartsOf(RectInt& r) { return std::tie(r.x, r.y, r.width, r.height); }
// Six numbers, the centre first: "1,2,3,4,5,6" has its centre at 1,2,3 and a size of 4,5,6.
inline auto PartsOf(Bounds& b) { return std::tuple_cat(PartsOf(b.center), PartsOf(b.size)); }
inline auto PartsOf(BoundsInt& b) { return std::tuple_cat(PartsOf(b.position), PartsOf(b.size)); }
inline auto PartsOf(Color& c) { return std::tie(c.r, c.g, c.b, c.a); }

// A PartsOf overload is what gives a type the Write and ReadInto templates below.
template <class T>
concept HasParts = requires(T value) { PartsOf(value); };

template <HasParts T>
std::string Write(T value) {
  std::string text;
  // Each part adds a comma of its own, so the last one is taken off again: 1 and 2 give "1,2," and
  // then "1,2". This needs at least one part.
  std::apply([&](auto... parts) { ((text += Write(parts) + ','), ...); }, PartsOf(value));
  text.pop_back();
  return text;
}

// Parts beyond those needed are ignored.
template <HasParts T>
void ReadInto(std::string_view text, T& value) {
  const auto pieces = Split(text, ',');
  if (pieces.size() < std::tuple_size_v<decltype(PartsOf(value))>) {
    throw FormatError("The text has too few comma-separated numbers.");
  }
  auto piece = pieces.begin();
  // The comma fold runs from left to right, so pieces and parts stay in step. A piece that cannot
  // be read throws with the parts before it already set.
  std::apply([&](auto&... parts) { (ReadInto(*piece++, parts), ...); }, PartsOf(value));
}

// The value is local, so a failed read hands out nothing half filled.
template <class T>
T Read(std::string_view text) {
  T value{};
  ReadInto(text, value);
  return value;
}

}  // namespace VostDigital::TavioStudio::ValueTexts
