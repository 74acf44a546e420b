#pragma once

#include <algorithm>
#include <any>
#include <cmath>
#include <concepts>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <typeindex>

#include "engine/core/object.h"

namespace VostDigital {

struct TypeMismatch : std::runtime_error {
  TypeMismatch() : runtime_error("The value is not of the type that is wanted.") {}
};

// How a T travels inside a Value. Types with the same `Stored` convert to one another: all numbers
// and enumerations do, and so do all references to objects. Specialise it for a family of types.
template <class T>
struct Boxing {
  using Stored = T;
  static Stored Box(const T& value) { return value; }
  static T Unbox(const Stored& stored) { return stored; }
};

template <class T>
  requires std::is_arithmetic_v<T> && (!std::same_as<T, bool>)
struct Boxing<T> {
  using Stored = long double;  // Holds every 64-bit integer exactly.
  static Stored Box(T value) { return static_cast<Stored>(value); }
  static T Unbox(Stored stored) {
    if constexpr (std::integral<T>) {
      using Limits = std::numeric_limits<T>;
      if (std::isnan(stored)) return 0;
      stored = std::clamp<Stored>(std::rint(stored), Limits::min(), Limits::max());
    }
    return static_cast<T>(stored);
  }
};

template <class T>
  requires std::is_enum_v<T>
struct Boxing<T> {
  using Number = Boxing<std::underlying_type_t<T>>;
  using Stored = Number::Stored;
  static Stored Box(T value) { return Number::Box(static_cast<std::underlying_type_t<T>>(value)); }
  static T Unbox(Stored stored) { return static_cast<T>(Number::Unbox(stored)); }
};

template <std::derived_from<Object> T>
struct Boxing<T*> {
  using Stored = Ref<Object>;
  static Stored Box(T* object) { return static_cast<Object*>(object); }
  static T* Unbox(const Stored& stored) {
    auto* object = dynamic_cast<T*>(stored.get());
    if (stored && !object) throw TypeMismatch();
    return object;
  }
};

template <class T>
struct Boxing<Ref<T>> : Boxing<T*> {};

// A value of any type, or none: what bindings set and wired events carry.
class Value {
 public:
  Value() = default;

  template <class T>
  static Value Of(const T& value) {
    Value result;
    result.stored_ = Boxing<T>::Box(value);
    return result;
  }

  // Values of the same family convert to one another.
  template <class T>
  static std::type_index FamilyOf() {
    return typeid(typename Boxing<T>::Stored);
  }

  bool empty() const { return !stored_.has_value(); }

  template <class T>
  bool Holds() const {
    return FamilyOf<T>() == stored_.type();
  }

  // No value gives T's default; a value of another family throws TypeMismatch.
  template <class T>
  T As() const {
    if (empty()) return T{};
    const auto* stored = std::any_cast<typename Boxing<T>::Stored>(&stored_);
    if (!stored) throw TypeMismatch();
    return Boxing<T>::Unbox(*stored);
  }

 private:
  std::any stored_;
};

}  // namespace VostDigital
