#pragma once

#include <string_view>

namespace VostDigital::TavioStudio {

// Marks on a component's properties, for the authoring tool. A component lists them as kAttributes.

struct HideInTemplateAttribute {
  std::string_view property;
};

struct DisableInTemplateAttribute {
  std::string_view property;
};

}  // namespace VostDigital::TavioStudio
