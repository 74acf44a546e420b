#include "server/response_cache.h"

#include <map>

#include "engine/core/runtime.h"
#include "foundation/model/i18n.h"
#include "foundation/model/page_data.h"

namespace VostDigital::TavioStudio {

namespace {

struct Responses {
  std::map<const void*, ResponseSlotContent> bySlot;
};

}  // namespace

bool ResponseCache::LacksContent(const PageCollection& pages) { return pages.collection.empty(); }

bool ResponseCache::LacksContent(const I18n& texts) { return texts.i18n.empty(); }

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
