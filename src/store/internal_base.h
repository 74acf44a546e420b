#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "store/store_owner.h"

namespace VostDigital::TavioStudio {

// What stands behind a store's facade, its internal: the data of one owner, and the routines that
// work on them. They run on the controller but end with the internal, so they and their callbacks
// may hold `this`.
class StoreInternal : public Object {
 public:
  explicit StoreInternal(StoreOwner owner) : owner_(std::move(owner)) {}
  ~StoreInternal() override { StopRoutines(); }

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
  // The same for a fetch of the whole collection, such as a refresh's (FetchAgain), which is
  // skipped in silence.
  bool mayRefetch() const { return !owner_.appId.empty() && owner_.isSignedIn(); }

 private:
  StoreOwner owner_;
  std::vector<RoutineHandle> routines_;
};

}  // namespace VostDigital::TavioStudio
