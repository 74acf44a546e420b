#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "prefs/store/store_owner.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio {

// What stands behind a store's facade: the data of one owner, and the routines that work on it.
// They run on the controller but end with the engine, so they and their callbacks may hold `this`.
class StoreEngine : public Object {
 public:
  explicit StoreEngine(StoreOwner owner) : owner_(std::move(owner)) {}
  ~StoreEngine() override { StopRoutines(); }

  const StoreOwner& owner() const { return owner_; }
  const std::string& username() const { return owner_.username; }
  const std::string& tutorUsername() const { return owner_.tutorUsername; }

  // It holds unsent work that no file has.
  virtual bool hasUnsavedWork() const { return false; }

  RoutineHandle StartRoutine(Routine routine);
  // Takes charge of a request, or any routine that is running already.
  RoutineHandle Own(RoutineHandle routine);
  void StopRoutines();

  // There is an app, and the owner is signed in. Logs "Will not ACTION because ..." when the app or
  // the user is missing.
  bool MayAct(std::string_view action) const;
  // The same for the fetch that follows a deletion, which is skipped in silence.
  bool mayRefetch() const { return !owner_.appId.empty() && owner_.isSignedIn(); }

 private:
  StoreOwner owner_;
  std::vector<RoutineHandle> routines_;
};

// A facade's engines, each made from its owner. When the controller names another owner, the engine
// of the one before is dropped. One with unsaved work is only stopped, and waits for its owner.
template <class Engine, StoreOwner (*CurrentOwner)() = StoreOwner::Player>
class EngineSlot {
 public:
  // Good until the owner changes or Drop is called.
  static Engine& Current() {
    std::unique_ptr<Engine>& current = Service<EngineSlot>().current_;
    if (current && !AppState::instance()) return *current;
    const StoreOwner owner = CurrentOwner();
    if (current && current->owner() != owner) Drop();
    if (!current) current = Take(owner);
    return *current;
  }

  static void Drop() { PutAway(std::move(Service<EngineSlot>().current_)); }

  // What a facade does for DeleteAll and DeleteConfirmed.
  static void Delete(void (Engine::*deletion)(bool), bool triggerUpdate, bool deleteManager) {
    (Current().*deletion)(triggerUpdate && !deleteManager);
    if (deleteManager) Drop();
  }

  // Gives what `use` makes of that owner's engine, signed in or not.
  template <std::invocable<Engine&> Use>
  static auto With(const StoreOwner& owner, Use use) {
    Engine& current = Current();
    if (current.owner() == owner) return use(current);
    std::unique_ptr<Engine> engine = Take(owner);
    auto result = use(*engine);
    PutAway(std::move(engine));
    return result;
  }

 private:
  static std::unique_ptr<Engine> Take(const StoreOwner& owner) {
    auto& waiting = Service<EngineSlot>().waiting_;
    const auto found = std::ranges::find(waiting, owner, &Engine::owner);
    if (found == waiting.end()) return std::make_unique<Engine>(owner);
    std::unique_ptr<Engine> engine = std::move(*found);
    waiting.erase(found);
    return engine;
  }

  static void PutAway(std::unique_ptr<Engine> engine) {
    if (!engine || !engine->hasUnsavedWork()) return;
    engine->StopRoutines();
    Service<EngineSlot>().waiting_.push_back(std::move(engine));
  }

  std::unique_ptr<Engine> current_;
  std::vector<std::unique_ptr<Engine>> waiting_;
};

}  // namespace VostDigital::TavioStudio
