/*
 * Holds the registry of named types and the member tables through which scene reading, copying and
 * bindings reach an object's data. A TypeInfo puts pointers to its base's members before pointers
 * to its own, and FindMember searches that table from the end. Properties are then read, set,
 * fetched or copied through the functions stored in the Member. A missing property surfaces as a
 * SceneError while a scene is read, and as std::invalid_argument when it is asked for by name
 * through SetProperty or GetProperty.
 */
#include "engine/reflection/type_info.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

namespace VostDigital {
namespace {

// A local static is built on first use, so Register can be called from static initialisers in any
// source file. The keys are views: the text of a name must outlive the map.
auto& RegisteredTypes() {
  static std::map<std::string_view, const TypeInfo& (*)()> types;
  return types;
}

std::string MissingProperty(const TypeInfo& type, std::string_view name) {
  return fmt::format("{} has no property \"{}\"", type.name(), name);
}

const Member& RequireProperty(const Object& object, std::string_view name) {
  const Member* member = object.typeInfo().FindMember(name, Member::Kind::Property);
  if (!member) throw std::invalid_argument(MissingProperty(object.typeInfo(), name));
  return *member;
}

}  // namespace

const TypeInfo& Object::StaticType() {
  static const TypeInfo type("Object", nullptr, nullptr, {});
  return type;
}

TypeInfo::TypeInfo(std::string_view name, const TypeInfo* base, Factory factory,
                   std::vector<Member> members)
    : name_(name), base_(base), factory_(factory), own_(std::move(members)) {
  // These pointers lead into the own_ vectors of the base types, so the bases must outlive this
  // type.
  if (base) members_ = base->members_;
  for (const Member& member : own_) members_.push_back(&member);
}

bool TypeInfo::Register(std::string_view name, const TypeInfo& (*type)()) {
  if (RegisteredTypes().emplace(name, type).second) return true;
  throw std::logic_error(fmt::format("Two types are named {}.", name));
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  const auto found = RegisteredTypes().find(name);
  return found == RegisteredTypes().end() ? nullptr : &found->second();
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  return this == &other || (base_ && base_->IsA(other));
}

const Member* TypeInfo::FindMember(std::string_view name, Member::Kind kind) const {
  const auto found = std::find_if(members_.rbegin(), members_.rend(), [&](const Member* member) {
    return member->kind == kind && member->name == name;
  });
  return found == members_.rend() ? nullptr : *found;
}

void TypeInfo::ReadProperty(void* instance, const SceneNode& entry,
                            const SceneReferences& references) const {
  const Member* member = FindMember(entry.key, Member::Kind::Property);
  if (!member) entry.Fail(MissingProperty(*this, entry.key));
  // Reading stands outside the try, so its errors pass unchanged; only what the setter throws is
  // reported anew at this entry.
  const Value value = member->read(entry, references);
  try {
    member->call(instance, value);
  } catch (const std::exception& error) {
    entry.Fail(error.what());
  }
}

void TypeInfo::CopyState(const void* from, void* to, const CopyMap& copies) const {
  for (const Member* member : members_) {
    if (member->copy) member->copy(from, to, copies);
  }
}

void SetProperty(Object& object, std::string_view name, const Value& value) {
  RequireProperty(object, name).call(&object, value);
}

Value GetProperty(const Object& object, std::string_view name) {
  return RequireProperty(object, name).get(&object);
}

Object* CopyOf(Object* object, const CopyMap& copies) {
  const auto found = copies.find(object);
  return found == copies.end() ? object : found->second;
}

// Works on its own copy of the list, so the source's listeners keep their targets.
std::vector<SceneListener> CopyOf(std::vector<SceneListener> listeners, const CopyMap& copies) {
  for (SceneListener& listener : listeners) {
    listener.target = CopyOf(listener.target.get(), copies);
    if (auto& argument = listener.fixedArgument; argument && argument->Holds<Object*>()) {
      argument = Value::Of(CopyOf(argument->As<Object*>(), copies));
    }
  }
  return listeners;
}

}  // namespace VostDigital
