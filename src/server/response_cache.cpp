#include "server/response_cache.h"

#include <map>

#include "engine/core/runtime.h"

namespace VostDigital::TavioStudio {

struct ResponseCache::Responses {
  std::map<const void*, Content> bySlot;
};

void ResponseCache::ResetAllResponses() {
  auto login = loginResponse();
  Service<Responses>().bySlot.clear();
  SetCachedLoginResponse(std::move(login));
}

void ResponseCache::SetCachedLoginResponse(std::shared_ptr<LoginResponseObject> response) {
  Store(loginResponse, std::move(response));
}

auto ResponseCache::ContentOf(const void* slot) -> Content& {
  return Service<Responses>().bySlot[slot];
}

}  // namespace VostDigital::TavioStudio
