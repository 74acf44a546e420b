#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/value.h"
#include "foundation/text/culture.h"

namespace VostDigital::TavioStudio {

// What typed texts and file values have in common: each is one text, and its C++ type tells which
// kind of value a property wants. Values of one family are equal when their texts are. A missing
// value is an empty text.
template <class Family>
class TextValue {
 public:
  using Base = Family;

  // Public, because every kind inherits them.
  // NOLINTBEGIN(bugprone-crtp-constructor-accessibility)
  TextValue() = default;
  TextValue(std::string text) : text_(std::move(text)) {}
  TextValue(const char* text) : text_(text) {}
  // NOLINTEND(bugprone-crtp-constructor-accessibility)

  static bool IsNullOrEmpty(const Family& value) { return value.text_.empty(); }

  const std::string& ToString() const { return text_; }
  operator const std::string&() const { return text_; }
  auto begin() const { return text_.begin(); }
  auto end() const { return text_.end(); }

  // Of the family's base kind.
  Family Clone() const { return Family(text_); }
  // In the device's culture.
  int CompareTo(const Family& other) const { return Culture::Device().Compare(text_, other.text_); }
  friend bool operator==(const Family& a, const Family& b) { return a.text_ == b.text_; }

 private:
  std::string text_;
};

}  // namespace VostDigital::TavioStudio

// Inside a Value every kind is its family's base kind, so it fits a property of any other kind.
template <class Kind>
  requires std::derived_from<Kind, VostDigital::TavioStudio::TextValue<typename Kind::Base>>
struct VostDigital::Boxing<Kind> {
  using Stored = Kind::Base;
  static Stored Box(const Kind& value) { return value; }
  static Kind Unbox(const Stored& stored) { return Kind(stored.ToString()); }
};

template <class Kind>
  requires std::derived_from<Kind, VostDigital::TavioStudio::TextValue<typename Kind::Base>>
struct std::hash<Kind> {
  std::size_t operator()(const Kind& value) const { return hash<string>()(value.ToString()); }
};
