#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>

namespace VostDigital {

class TypeInfo;

// Something that a Ref can point to and a listener can belong to.
class Object {
 public:
  Object() = default;
  virtual ~Object() { *anchor_ = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // What scene files may do with it. See engine/reflection/reflect.h.
  static const TypeInfo& StaticType();
  virtual const TypeInfo& typeInfo() const { return StaticType(); }
  // How a log line names it.
  virtual std::string path() const { return {}; }

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<Object*> anchor_ = std::make_shared<Object*>(this);
};

// A pointer that owns nothing and becomes null when its object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : anchor_(object ? static_cast<const Object*>(object)->anchor_ : nullptr) {}
  template <class Derived>
    requires(!std::same_as<Derived, T>) && std::derived_from<Derived, T>
  Ref(const Ref<Derived>& other) : Ref(other.get()) {}

  T* get() const { return anchor_ ? static_cast<T*>(*anchor_) : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

  // It pointed to an object, and that is gone.
  bool expired() const { return anchor_ && !*anchor_; }

 private:
  std::shared_ptr<Object*> anchor_;
};

}  // namespace VostDigital
