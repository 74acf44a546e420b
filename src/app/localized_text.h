#pragma once

#include <string>

#include "engine/scene/component.h"

namespace VostDigital::TavioStudio {

// Shows a UI text in the Text beside it, whenever it is enabled. Without a table, or with one that
// lacks the key, the scene's own words stay.
class LocalizedText : public Component {
  REFLECTED(LocalizedText, Component)

 public:
  std::string key;

 protected:
  void OnEnable() override;
};

}  // namespace VostDigital::TavioStudio
