#pragma once

#include <string_view>

namespace VostDigital::TavioStudio {

// Marks the controls of the template control set. Each names, as kMenuEntry, where the authoring
// tool offers it.
class ITavioComponent {
 public:
  virtual ~ITavioComponent() = default;
};

struct ITavioComponentConst {
  static constexpr std::string_view ParentCreateMenuItem = "Tavio UI/";
};

}  // namespace VostDigital::TavioStudio
