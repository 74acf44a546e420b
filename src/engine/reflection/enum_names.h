#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace VostDigital {
namespace detail {

// The compiler writes a member's name into the signature, and a cast for any other number.
template <auto kValue>
consteval std::string_view EnumMemberName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text = text.substr(0, text.find_first_of(";]"));
  text = text.substr(text.find_last_of(":) ") + 1);
  return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class Enum>
inline constexpr auto kEnumNames = []<int... kNumbers>(std::integer_sequence<int, kNumbers...>) {
  return std::array{EnumMemberName<static_cast<Enum>(kNumbers)>()...};
}(std::make_integer_sequence<int, 24>());

}  // namespace detail

// Names are known for the members 0 to 23 of a scoped enumeration; others give the empty text.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
  const auto index = static_cast<std::size_t>(value);
  return index < detail::kEnumNames<Enum>.size() ? detail::kEnumNames<Enum>[index] : "";
}

template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
  const auto& names = detail::kEnumNames<Enum>;
  for (std::size_t i = 0; i < names.size() && !name.empty(); ++i) {
    if (names[i] == name) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

}  // namespace VostDigital
