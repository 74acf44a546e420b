#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "state/app_state.h"
#include "store/internal_base.h"
#include "store/store_owner.h"

namespace VostDigital::TavioStudio {

// A facade's internals, one for each owner, each made on first use. When the controller names
// another owner, the internal of the one before is dropped; one with unsaved work is only stopped,
// and waits for its owner to come back.
template <class Internal, StoreOwner (*CurrentOwner)() = StoreOwner::Player>
class PerOwner {
 public:
  // Good until the owner changes or Drop is called.
  static Internal& Current() {
    std::unique_ptr<Internal>& current = Service<PerOwner>().current_;
    if (current && !AppState::instance()) return *current;
    const StoreOwner owner = CurrentOwner();
    if (current && current->owner() != owner) Drop();
    if (!current) current = Take(owner);
    return *current;
  }

  static void Drop() { PutAway(std::move(Service<PerOwner>().current_)); }

  // What a facade does for DeleteAll and DeleteConfirmed.
  static void Delete(void (Internal::*deletion)(), bool deleteManager) {
    (Current().*deletion)();
    if (deleteManager) Drop();
  }

  // Gives what `use` makes of that owner's internal, signed in or not.
  template <std::invocable<Internal&> Use>
  static auto With(const StoreOwner& owner, Use use) {
    Internal& current = Current();
    if (current.owner() == owner) return use(current);
    std::unique_ptr<Internal> internal = Take(owner);
    auto result = use(*internal);
    PutAway(std::move(internal));
    return result;
  }

 private:
  static std::unique_ptr<Internal> Take(const StoreOwner& owner) {
    auto& waiting = Service<PerOwner>().waiting_;
    const auto found = std::ranges::find(waiting, owner, &Internal::owner);
    if (found == waiting.end()) return std::make_unique<Internal>(owner);
    std::unique_ptr<Internal> internal = std::move(*found);
    waiting.erase(found);
    return internal;
  }

  static void PutAway(std::unique_ptr<Internal> internal) {
    if (!internal || !internal->hasUnsavedWork()) return;
    internal->StopRoutines();
    Service<PerOwner>().waiting_.push_back(std::move(internal));
  }

  std::unique_ptr<Internal> current_;
  std::vector<std::unique_ptr<Internal>> waiting_;
};

}  // namespace VostDigital::TavioStudio
