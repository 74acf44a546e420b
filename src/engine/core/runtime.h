#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/clock.h"

namespace VostDigital {

// Owns all process-wide state, one instance of each type. There is one runtime at a time;
// destroying it and making another over the same data folder is a restart.
//
// At the end the scene objects go first, then the state in reverse order of its making.
class Runtime {
 public:
  Runtime(std::unique_ptr<Clock> clock, std::uint64_t randomSeed);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  // Null between runtimes.
  static Runtime* IfAny();

  // Makes `instance` the one that Get<Interface>() gives. Each interface is provided once.
  template <class Interface, class Implementation>
  Implementation& Provide(std::unique_ptr<Implementation> instance) {
    Implementation& result = *instance;
    Adopt(IndexOf<Interface>(), std::shared_ptr<Interface>(std::move(instance)));
    return result;
  }

  // The instance of T. One that was not provided is default-constructed on first use, if it can be.
  template <class T>
  T& Get() {
    if (T* found = Find<T>()) return *found;
    if constexpr (std::is_default_constructible_v<T>) {
      return Provide<T>(std::make_unique<T>());
    } else {
      ThrowMissing(typeid(T));
    }
  }

  template <class T>
  T* Find() const {
    const std::size_t index = IndexOf<T>();
    return index < byIndex_.size() ? static_cast<T*>(byIndex_[index]) : nullptr;
  }

 private:
  struct Owned {
    std::size_t index;
    std::shared_ptr<void> instance;
  };

  template <class T>
  static std::size_t IndexOf() {
    static const std::size_t index = NewIndex();
    return index;
  }
  static std::size_t NewIndex();
  [[noreturn]] static void ThrowMissing(const std::type_info& type);
  void Adopt(std::size_t index, std::shared_ptr<void> instance);

  std::vector<void*> byIndex_;
  std::vector<Owned> owned_;
};

// How static facades reach their state and everyone reaches a device service.
template <class T>
T& Service() {
  return Runtime::Current().Get<T>();
}

}  // namespace VostDigital
