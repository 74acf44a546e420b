#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace VostDigital::TavioStudio {

// A request for the whole of one store's collection, as a refresh makes it. The local copy, its
// file and its stamp stay as they are until the answer takes their place; a request that fails
// leaves them so, and is logged. The request ends with the store's internal.
struct Refetch {
  RoutineHandle request;
  // Set by the request's callback once the answer has been taken in. It stays false for a store
  // whose owner may not ask.
  std::shared_ptr<bool> answered = std::make_shared<bool>(false);
};

using Refetches = std::vector<Refetch>;

// Ends when every request has; true when each was answered.
Task<bool> AllAnswered(Refetches refetches);

}  // namespace VostDigital::TavioStudio
