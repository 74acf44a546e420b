#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "engine/reflection/reflected.h"
#include "engine/reflection/scene_value.h"
#include "engine/reflection/type_info.h"

// Makes a type known to scene files, bindings and copying. In the type's source file:
//
//   REFLECT(Slider) {
//     REFLECT_FIELD(handle);                                 // a data member, or an event
//     REFLECT_PROPERTY(value, setValue);                     // a getter and its setter
//     REFLECT_ALIAS(normalizedValue, setNormalizedValue);    // another view of listed state
//     REFLECT_OPERATION(Reset);                              // takes one argument or none
//     REFLECT_OVERLOAD(Step, int);                           // one of several of that name
//   }
//
// A copy gets the fields and properties, in listed order. Setters run before the component wakes.
#define REFLECT(Type)                                                                           \
  const ::VostDigital::TypeInfo& Type::StaticType() {                                           \
    static const ::VostDigital::TypeInfo type = ::VostDigital::TypeBuilder<Type>::Build(#Type); \
    return type;                                                                                \
  }                                                                                             \
  [[maybe_unused]] static const bool kRegistered##Type =                                        \
      ::VostDigital::TypeInfo::Register(#Type, &Type::StaticType);                              \
  template <class Self>                                                                         \
  void Type::Reflect([[maybe_unused]] ::VostDigital::TypeBuilder<Self>& type)

#define REFLECT_FIELD(name) type.Field(#name, &Self::name)
#define REFLECT_PROPERTY(name, setter) type.Property(#name, &Self::name, &Self::setter)
#define REFLECT_ALIAS(name, setter) type.Property(#name, &Self::name, &Self::setter).copy = nullptr
#define REFLECT_OPERATION(name) type.Operation(#name, &Self::name)
#define REFLECT_OVERLOAD(name, ...) \
  type.Operation(#name, ::VostDigital::OverloadOf<__VA_ARGS__>::Pick(&Self::name))

namespace VostDigital {

template <class... Parameters>
struct OverloadOf {
  template <class Result, class Class>
  static auto Pick(Result (Class::*method)(Parameters...)) {
    return method;
  }
};

template <class Self>
class TypeBuilder {
 public:
  static TypeInfo Build(std::string_view name) {
    TypeBuilder builder;
    Self::Reflect(builder);

    const TypeInfo* base = nullptr;
    TypeInfo::Factory factory = nullptr;
    if constexpr (kIsObject) base = &Self::ReflectedBase::StaticType();
    if constexpr (kIsObject && std::is_default_constructible_v<Self>) {
      factory = []() -> std::unique_ptr<Object> { return std::make_unique<Self>(); };
    }
    return TypeInfo(name, base, factory, std::move(builder.members_));
  }

  template <class T, class Class>
  void Field(std::string_view name, T Class::* field) {
    Property(name, field, [field](Self& self, T value) { self.*field = std::move(value); });
  }

  template <class Class, class... Arguments>
  void Field(std::string_view name, Event<Arguments...> Class::* event) {
    Member& member = Add(name, Member::Kind::Event);
    ((member.family = Value::FamilyOf<std::decay_t<Arguments>>()), ...);
    member.listeners = [event](void* self) -> auto& { return (Cast(self).*event).sceneListeners; };
    member.copy = [event](const void* from, void* to, const CopyMap& copies) {
      (Cast(to).*event).sceneListeners = CopyOf((Cast(from).*event).sceneListeners, copies);
    };
  }

  template <class Getter, class Setter>
  Member& Property(std::string_view name, Getter get, Setter set) {
    using T = std::decay_t<std::invoke_result_t<Getter, const Self&>>;
    Member& member = AddTaking<T>(name, Member::Kind::Property, set);
    member.get = [get](const void* self) { return Value::Of<T>(std::invoke(get, Cast(self))); };
    member.copy = [get, set](const void* from, void* to, const CopyMap& copies) {
      std::invoke(set, Cast(to), detail::Copy<T>(std::invoke(get, Cast(from)), copies));
    };
    return member;
  }

  template <class Method>
    requires std::invocable<Method, Self&>
  void Operation(std::string_view name, Method method) {
    Add(name, Member::Kind::Operation).call = [method](void* self, const Value&) {
      static_cast<void>(std::invoke(method, Cast(self)));
    };
  }

  template <class Result, class Class, class Parameter>
  void Operation(std::string_view name, Result (Class::*method)(Parameter)) {
    AddTaking<Argument<Parameter>>(name, Member::Kind::Operation, method);
  }

  template <class Result, class Class, class Parameter>
  void Operation(std::string_view name, Result (Class::*method)(Parameter) const) {
    AddTaking<Argument<Parameter>>(name, Member::Kind::Operation, method);
  }

 private:
  static constexpr bool kIsObject = std::derived_from<Self, Object>;
  using Instance = std::conditional_t<kIsObject, Object, Self>;

  template <class Parameter>
  using Argument = std::conditional_t<std::same_as<Parameter, std::string_view>, std::string,
                                      std::decay_t<Parameter>>;

  static Self& Cast(void* self) { return static_cast<Self&>(*static_cast<Instance*>(self)); }
  static const Self& Cast(const void* self) { return Cast(const_cast<void*>(self)); }

  Member& Add(std::string_view name, Member::Kind kind) {
    return members_.emplace_back(Member{name, kind});
  }

  template <class T, class Method>
  Member& AddTaking(std::string_view name, Member::Kind kind, Method method) {
    Member& member = Add(name, kind);
    member.family = Value::FamilyOf<T>();
    member.read = [](const SceneNode& node, const SceneReferences& references) {
      return Value::Of(detail::Read<T>(node, references));
    };
    member.call = [method](void* self, const Value& value) {
      static_cast<void>(std::invoke(method, Cast(self), value.As<T>()));
    };
    return member;
  }

  std::vector<Member> members_;
};

}  // namespace VostDigital
