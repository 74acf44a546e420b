#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/value.h"

namespace VostDigital {

// A listener that a scene file wired: an operation or property of a target.
struct SceneListener {
  using Call = std::function<void(void* target, const Value& argument)>;

  Ref<Object> target;
  const Call* call = nullptr;
  // Without one, the event's own argument is passed.
  std::optional<Value> fixedArgument;
};

enum class ListenerId : std::uint64_t { None };

// A bindable event. The scene's listeners are called first, then those added at run time, each in
// the order of adding. An exception is logged and the next listener is called. Listeners may add
// and remove listeners: one added during a call waits for the next, one removed is not called.
template <class... Arguments>
class Event {
 public:
  using Callback = std::function<void(Arguments...)>;

  // Only an event with at most one argument can be wired in a scene file.
  std::vector<SceneListener> sceneListeners;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // The listener is dropped when its owner is destroyed. Without an owner it stays until removed.
  ListenerId AddListener(Object* owner, Callback callback) {
    std::erase_if(listeners_, [](const auto& listener) { return listener->owner.expired(); });
    const auto id = static_cast<ListenerId>(++lastId_);
    listeners_.push_back(std::make_shared<Listener>(Listener{id, owner, std::move(callback)}));
    return id;
  }

  // These three leave the scene's listeners alone.
  void RemoveListener(ListenerId id) {
    RemoveIf([id](const Listener& listener) { return listener.id == id; });
  }
  void RemoveListenersOf(const Object* owner) {
    RemoveIf([owner](const Listener& listener) { return listener.owner.get() == owner; });
  }
  void RemoveAllListeners() {
    RemoveIf([](const Listener&) { return true; });
  }

  void Invoke(Arguments... arguments) const {
    const auto listeners = listeners_;
    if constexpr (sizeof...(Arguments) <= 1 &&
                  (std::is_copy_constructible_v<std::decay_t<Arguments>> && ...)) {
      if (!sceneListeners.empty()) CallSceneListeners(Value(Value::Of(arguments)...));
    }
    for (const auto& listener : listeners) {
      if (listener->removed || listener->owner.expired()) continue;
      Log::Guard([&] { listener->callback(arguments...); }, listener->owner);
    }
  }

 private:
  struct Listener {
    ListenerId id;
    Ref<Object> owner;
    Callback callback;
    bool removed = false;
  };

  template <class Predicate>
  void RemoveIf(Predicate matches) {
    std::erase_if(listeners_,
                  [&](const auto& listener) { return listener->removed = matches(*listener); });
  }

  void CallSceneListeners(const Value& argument) const {
    for (const SceneListener& listener : sceneListeners) {
      Object* target = listener.target;
      if (!target) continue;
      Log::Guard([&] { (*listener.call)(target, listener.fixedArgument.value_or(argument)); },
                 target);
    }
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
  std::uint64_t lastId_ = 0;
};

}  // namespace VostDigital
