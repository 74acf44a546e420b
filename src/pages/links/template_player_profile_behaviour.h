#pragma once

#include "foundation/scene/dynamic_events.h"
#include "foundation/values/plain_text.h"
#include "pages/links/bound_text_behaviour.h"

namespace VostDigital::TavioStudio {

// Hands the scene the id of a player profile that the page names.
class TemplatePlayerProfileBehaviour : public BoundTextBehaviour {
  REFLECTED(TemplatePlayerProfileBehaviour, BoundTextBehaviour)

 public:
  DynamicLongEvent OnReady;

  PlayerProfile playerProfile() const { return boundText(); }
  void setPlayerProfile(const PlayerProfile& profile) { setBoundText(profile); }

 protected:
  void Evaluate() override;
};

}  // namespace VostDigital::TavioStudio
