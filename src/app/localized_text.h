#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace VostDigital::TavioStudio {

// Shows a UI text in the Text beside it, whenever it is enabled. Without a table, or with one that
// lacks the key, the scene's own words stay.
class LocalizedText : public Component {
  REFLECTED(LocalizedText, Component)

 public:
  // The same rule for words that code puts together.
  static std::string Find(std::string_view key, std::string_view ownWords);

  std::string key;

 protected:
  void OnEnable() override;
};

}  // namespace VostDigital::TavioStudio
