#pragma once

#include <string>

#include "engine/scene/component.h"

namespace VostDigital::TavioStudio::Sample {

// Says who is signed in, which a team that shares one device needs to see: it puts the player's
// name, or their user name when the account has none, in the Text beside it: alone, or in the place
// of "{0}" of the UI text `key`.
class PlayerName : public Component {
  REFLECTED(PlayerName, Component)

 public:
  std::string key;

 protected:
  void Start() override;
};

}  // namespace VostDigital::TavioStudio::Sample
