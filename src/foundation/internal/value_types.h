/*
 * Declares the table in which a built-in value type is found by name.
 */
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "foundation/values/serialization_manager.h"

namespace VostDigital::TavioStudio {

inline constexpr std::string_view kEnumTypeName = "System.Enum";

struct ValueTypeTable {
  ValueTypeTable();
  // The pointers in supported lead into all, so a copy's would still lead into the first table.
  ValueTypeTable(const ValueTypeTable&) = delete;

  const ValueType* Find(std::string_view name) const;

  std::deque<ValueType> all;
  std::vector<SerializationManager::SupportedType> supported;
};

const ValueTypeTable& BuiltInValueTypes();

}  // namespace VostDigital::TavioStudio
