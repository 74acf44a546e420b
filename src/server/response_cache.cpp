#include "server/response_cache.h"

#include <map>

#include "engine/core/runtime.h"

namespace VostDigital::TavioStudio {
namespace {

struct Responses {
  std::map<const void*, std::shared_ptr<void>> bySlot;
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

std::shared_ptr<void>& ResponseCache::ContentOf(const void* slot) {
  return Service<Responses>().bySlot[slot];
}

}  // namespace VostDigital::TavioStudio
