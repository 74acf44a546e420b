/*
 * Parses the bound text as a signed 64-bit id and raises OnReady with it; text without a number
 * raises nothing and only logs an error.
 */
#include "pages/links/template_player_profile_behaviour.h"

#include <cstdint>

#include "engine/reflection/reflect.h"

namespace VostDigital::TavioStudio {

REFLECT(TemplatePlayerProfileBehaviour) {
  REFLECT_PROPERTY(playerProfile, setPlayerProfile);
  REFLECT_FIELD(OnReady);
}

void TemplatePlayerProfileBehaviour::Evaluate() {
  const auto id = ParseBoundId<std::int64_t>(boundText(), "profile id from player profile", *this);
  if (id) OnReady.Invoke(*id);
}

}  // namespace VostDigital::TavioStudio
