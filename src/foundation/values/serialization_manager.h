#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/text/format_error.h"
#include "foundation/values/value_type.h"

namespace VostDigital::TavioStudio::SerializationManager {

// Typed values to and from the texts that stores and pages keep, the same in every language.
// Textures, sprites, clips and scene bundles travel as std::shared_ptr.

struct SupportedType {
  const ValueType* type;
  // Its text is a file's hash.
  bool isBinary;
};

// Without their kinds. "System.Enum" stands for all enumerations.
std::vector<SupportedType> GetSupportedTypes();

// Null for a name that is not known.
const ValueType* TryGetType(std::string_view name);
// Makes an enumeration's full name known until the runtime ends. Its values are plain numbers.
void DeclareEnumeration(std::string_view name);

// Throws std::invalid_argument for a C++ type without a stored name. All numbers convert to one
// another inside a Value, so a reader who must tell them apart compares these.
const ValueType& TypeOf(const std::type_info& cppType);
template <class T>
const ValueType& TypeOf() {
  return TypeOf(typeid(T));
}

bool IsTypeSupported(const ValueType* type);
bool IsTypeBinary(const ValueType* type);
inline bool IsTypeSupported(std::string_view name) { return IsTypeSupported(TryGetType(name)); }
inline bool IsTypeBinary(std::string_view name) { return IsTypeBinary(TryGetType(name)); }

// None for an empty value, a missing type and a binary one. Throws TypeMismatch for a value that
// does not convert to the type.
std::optional<std::string> SerializeValue(const Value& value, const ValueType* type);
inline std::optional<std::string> SerializeValue(const Value& value, std::string_view typeName) {
  return SerializeValue(value, TryGetType(typeName));
}

// Gives the value and hands it to the callback, except that:
// - an empty text is an empty value, whatever the type;
// - for an unknown type the result is empty and the callback is not called;
// - for media the result is empty, and the callback gets them, or an empty value, once fetched.
// Throws FormatError for a text that does not hold a value of the type.
Value DeserializeValue(const std::string& propertyValue, std::string_view propertyType,
                       const std::string& contentType = {}, ValueCallback callback = {});

// The same as a routine of `owner`, so that an exception is logged. Whatever needs no file has
// arrived when they return.
using TextCallback = std::function<void(const std::optional<std::string>&)>;
void SerializeValueAsync(Component& owner, Value value, const ValueType* type,
                         TextCallback callback);
void SerializeValueAsync(Component& owner, Value value, std::string_view typeName,
                         TextCallback callback);
void DeserializeValueAsync(Component& owner, std::string propertyValue, std::string propertyType,
                           std::string contentType, ValueCallback callback);

}  // namespace VostDigital::TavioStudio::SerializationManager
