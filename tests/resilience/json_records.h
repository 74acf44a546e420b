#pragma once

#include <nlohmann/json.hpp>

namespace VostDigital::TavioStudio {

// The array under `key` of a record that the server or the player keeps, and an empty one for a
// record that holds none.
inline const nlohmann::json& Items(const nlohmann::json& record, const char* key = "collection") {
  static const nlohmann::json none = nlohmann::json::array();
  return record.is_object() && record.contains(key) && record[key].is_array() ? record[key] : none;
}

}  // namespace VostDigital::TavioStudio
