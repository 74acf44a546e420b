#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/value.h"

namespace VostDigital::TavioStudio {

// Takes the value, or an empty one.
using ValueCallback = std::function<void(const Value&)>;

// A type that preferences and page contents can name. There is one instance of each, which lives at
// least as long as the runtime, so types are compared by address.
struct ValueType {
  // As stored, such as "System.Int32".
  std::string name;
  const std::type_info* cppType = nullptr;
  // The name of the type that this is a kind of, if any.
  std::string_view base;

  // Null for a type that has no text.
  std::string (*write)(const Value& value) = nullptr;
  // A value is either read from its text at once, or fetched by it.
  Value (*read)(const std::string& text) = nullptr;
  void (*fetch)(const std::string& hash, const std::string& contentType,
                ValueCallback callback) = nullptr;

  // That type, or a kind of it.
  bool IsA(const ValueType& other) const;
};

}  // namespace VostDigital::TavioStudio
