#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/value.h"
#include "engine/reflection/scene_node.h"

namespace VostDigital {

// Turns the names in a scene file into objects, as seen from the object being read.
class SceneReferences {
 public:
  virtual ~SceneReferences() = default;
  // Never null: throws SceneError unless `node` names exactly one object of that type.
  virtual Object* Resolve(const SceneNode& node, const TypeInfo& type) const = 0;
};

// From each original to its copy, for re-aiming the references inside a copied subtree.
using CopyMap = std::unordered_map<const Object*, Object*>;

// One reflected member. `instance` is an Object* for an object, and a T* for a record T.
struct Member {
  enum class Kind { Property, Operation, Event };

  std::string_view name;
  Kind kind = Kind::Property;
  // Of the property's value or the one argument; none for an operation or event without one.
  std::optional<std::type_index> family;
  Value (*read)(const SceneNode& node, const SceneReferences& references) = nullptr;

  // Sets the property or calls the operation.
  SceneListener::Call call;
  std::function<Value(const void* instance)> get;
  // Empty for what holds no state of its own.
  std::function<void(const void* from, void* to, const CopyMap& copies)> copy;
  std::function<std::vector<SceneListener>&(void* instance)> listeners;
};

// What scene files, bindings and copying know of a type. Made by REFLECT.
class TypeInfo {
 public:
  using Factory = std::unique_ptr<Object> (*)();

  // `members` are the type's own; those of `base` come before them.
  TypeInfo(std::string_view name, const TypeInfo* base, Factory factory,
           std::vector<Member> members);

  // The component types of the whole program, by name.
  static bool Register(std::string_view name, const TypeInfo& (*type)());
  static const TypeInfo* Find(std::string_view name);

  std::string_view name() const { return name_; }
  bool IsA(const TypeInfo& other) const;
  // Null for an abstract type.
  std::unique_ptr<Object> Create() const { return factory_ ? factory_() : nullptr; }

  const std::vector<const Member*>& members() const { return members_; }
  // A derived type's member hides its base's.
  const Member* FindMember(std::string_view name, Member::Kind kind) const;

  // Sets the property that `entry`, a value of a map, has for its key. Throws SceneError.
  void ReadProperty(void* instance, const SceneNode& entry,
                    const SceneReferences& references) const;
  void CopyState(const void* from, void* to, const CopyMap& copies) const;

 private:
  std::string_view name_;
  const TypeInfo* base_;
  Factory factory_;
  std::vector<Member> own_;
  std::vector<const Member*> members_;
};

// By name, for bindings. Both throw for a property that the object lacks, and SetProperty for a
// value that does not fit it. No value sets the property's empty value.
void SetProperty(Object& object, std::string_view name, const Value& value);
Value GetProperty(const Object& object, std::string_view name);

// The copy of `object` if it has one, else `object`.
Object* CopyOf(Object* object, const CopyMap& copies);
std::vector<SceneListener> CopyOf(std::vector<SceneListener> listeners, const CopyMap& copies);

}  // namespace VostDigital
