#include "server/response_cache.h"

#include <map>

#include "engine/core/runtime.h"

namespace VostDigital::TavioStudio {

namespace {

struct Responses {
  std::map<const void*, ResponseSlotContent> bySlot;
};

}  // namespace

void ResponseCache::ResetAllResponses() {
  auto login = loginResponse();
  Service<Responses>().bySlot.clear();
  SetCachedLoginResponse(std::move(login));
}

void ResponseCache::SetCachedLoginResponse(std::shared_ptr<LoginResponseObject> response) {
  Store(loginResponse, std::move(response));
}

ResponseSlotContent& ResponseSlotContent::Of(const void* slot) {
  return Service<Responses>().bySlot[slot];
}

}  // namespace VostDigital::TavioStudio
