/*
 * Looks up value types by name or C++ type and uses their function pointers to turn values into
 * text and back. Built-in types come from a fixed table, and enumerations declared at run time
 * from a service. The Async functions wrap the plain ones in a routine of the owner, so both give
 * the same results.
 */
#include "foundation/values/serialization_manager.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/runtime.h"
#include "foundation/internal/value_types.h"

namespace VostDigital::TavioStudio::SerializationManager {
namespace {

// A map does not move its elements, so the pointers that TryGetType hands out stay good while more
// names are added.
struct DeclaredEnumerations {
  std::map<std::string, ValueType, std::less<>> types;
};

// The step is taken by value, so it and all that it captured live in the coroutine's frame.
Routine InOneStep(std::function<void()> step) {
  step();
  co_return;
}

const SupportedType* FindSupported(const ValueType* type) {
  const auto& entries = BuiltInValueTypes().supported;
  // A kind of a supported type matches that type's entry, and a null type matches none.
  const auto found = std::ranges::find_if(
      entries, [type](const SupportedType& entry) { return type && type->IsA(*entry.type); });
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

std::vector<SupportedType> GetSupportedTypes() { return BuiltInValueTypes().supported; }

const ValueType* TryGetType(std::string_view name) {
  // Built-in types are looked up first, so a declared name cannot hide one of them.
  if (const ValueType* type = BuiltInValueTypes().Find(name)) return type;
  const auto& declared = Service<DeclaredEnumerations>().types;
  const auto found = declared.find(name);
  return found == declared.end() ? nullptr : &found->second;
}

void DeclareEnumeration(std::string_view name) {
  // The copy brings the general enumeration's functions for reading and writing, and only the name
  // and base differ.
  ValueType type = *BuiltInValueTypes().Find(kEnumTypeName);
  type.name = name;
  type.base = kEnumTypeName;
  // Declaring a name again changes nothing, because emplace keeps the entry that is there.
  Service<DeclaredEnumerations>().types.emplace(name, std::move(type));
}

const ValueType& TypeOf(const std::type_info& cppType) {
  for (const ValueType& type : BuiltInValueTypes().all) {
    if (*type.cppType == cppType) return type;
  }
  throw std::invalid_argument(std::string("No stored name stands for ") + cppType.name());
}

bool IsTypeSupported(const ValueType* type) { return FindSupported(type) != nullptr; }

bool IsTypeBinary(const ValueType* type) {
  const SupportedType* entry = FindSupported(type);
  return entry && entry->isBinary;
}

std::optional<std::string> SerializeValue(const Value& value, const ValueType* type) {
  if (value.empty() || !type || !type->write) return std::nullopt;
  return type->write(value);
}

Value DeserializeValue(const std::string& propertyValue, std::string_view propertyType,
                       const std::string& contentType, ValueCallback callback) {
  // Calling an empty std::function throws, so a callback that does nothing takes its place.
  if (!callback) callback = [](const Value&) {};
  Value value;
  if (!propertyValue.empty()) {
    const ValueType* type = TryGetType(propertyType);
    if (!type) return value;
    // The callback now belongs to the fetch, so this path must return before the call at the end,
    // and the value it returns is still empty.
    if (type->fetch) {
      type->fetch(propertyValue, contentType, std::move(callback));
      return value;
    }
    // If the text cannot be read, the exception leaves from here and the callback is not called.
    value = type->read(propertyValue);
  }
  callback(value);
  return value;
}

void SerializeValueAsync(Component& owner, Value value, const ValueType* type,
                         TextCallback callback) {
  // The lambda copies the value and the callback, but only the pointer to the type, which must
  // therefore outlive the routine.
  owner.StartRoutine(InOneStep([=] {
    const auto text = SerializeValue(value, type);
    if (callback) callback(text);
  }));
}

void SerializeValueAsync(Component& owner, Value value, std::string_view typeName,
                         TextCallback callback) {
  // The name is resolved before the routine starts, because a view of it might not last. An
  // unknown name becomes a null type, and the callback gets none.
  SerializeValueAsync(owner, std::move(value), TryGetType(typeName), std::move(callback));
}

void DeserializeValueAsync(Component& owner, std::string propertyValue, std::string propertyType,
                           std::string contentType, ValueCallback callback) {
  owner.StartRoutine(
      InOneStep([=] { DeserializeValue(propertyValue, propertyType, contentType, callback); }));
}

}  // namespace VostDigital::TavioStudio::SerializationManager
