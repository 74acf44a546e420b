#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/values/color.h"
#include "engine/values/date_time.h"
#include "engine/values/rect.h"
#include "foundation/values/serialization_manager.h"

// The kinds of value that preferences hold: KIND(the name in SetName and GetName, the type).
// Those of the app and its templates have the basic ones only.
#define BASIC_PREFERENCE_KINDS(KIND) \
  KIND(String, std::string)          \
  KIND(Int, std::int32_t)            \
  KIND(Float, float)                 \
  KIND(Bool, bool)

#define PREFERENCE_KINDS(KIND) \
  BASIC_PREFERENCE_KINDS(KIND) \
  KIND(Long, std::int64_t)     \
  KIND(Double, double)         \
  KIND(DateTime, DateTime)     \
  KIND(TimeSpan, TimeSpan)     \
  KIND(Vector2, Vector2)       \
  KIND(Vector2Int, Vector2Int) \
  KIND(Vector3, Vector3)       \
  KIND(Vector3Int, Vector3Int) \
  KIND(Vector4, Vector4)       \
  KIND(Rect, Rect)             \
  KIND(RectInt, RectInt)       \
  KIND(Bounds, Bounds)         \
  KIND(BoundsInt, BoundsInt)   \
  KIND(Color, Color)           \
  KIND(Color32, Color32)

namespace VostDigital::TavioStudio {

// A preference as it is stored. Without a text it has no value, as one that is missing.
struct PreferenceValue {
  std::string text, type;

  template <class T>
  static PreferenceValue Of(const T& value) {
    const ValueType& type = SerializationManager::TypeOf<T>();
    return {SerializationManager::SerializeValue(Value::Of(value), &type).value_or(""), type.name};
  }

  // Throws FormatError for a text that does not fit its type.
  Value Read() const { return SerializationManager::DeserializeValue(text, type); }

  // Also throws TypeMismatch for a value of another kind, be it only another kind of number.
  template <class T>
  T Or(const T& defaultValue) const {
    const Value value = Read();
    if (value.empty()) return defaultValue;
    if (SerializationManager::TryGetType(type) != &SerializationManager::TypeOf<T>()) {
      throw TypeMismatch();
    }
    return value.As<T>();
  }
};

// In the order of the device's culture; keys that it finds equal keep theirs.
std::vector<std::string> SortedKeys(std::vector<std::string> keys);

}  // namespace VostDigital::TavioStudio
