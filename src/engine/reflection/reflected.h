#pragma once

namespace VostDigital {
class TypeInfo;
template <class Self>
class TypeBuilder;
}  // namespace VostDigital

// The first line of a component's class. Its source file lists the members with REFLECT, from
// engine/reflection/reflect.h.
#define REFLECTED(Type, BaseType)                                                   \
 public:                                                                            \
  const ::VostDigital::TypeInfo& typeInfo() const override { return StaticType(); } \
  using ReflectedBase = BaseType;                                                   \
  REFLECTED_RECORD(Type)                                                            \
 private:

// The same for a plain struct that a component holds, alone or in a vector.
#define REFLECTED_RECORD(Type)                        \
  static const ::VostDigital::TypeInfo& StaticType(); \
  template <class Self>                               \
  static void Reflect(::VostDigital::TypeBuilder<Self>& type);
