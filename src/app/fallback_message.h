#pragma once

#include <functional>
#include <string>

namespace VostDigital::TavioStudio {

// What the "Fallback" scene shows when it is next loaded. It is reached with Service().
struct FallbackMessage {
  std::string message, actionName;
  bool actionRequiresFadeOut = false;
  // Without one there is no button.
  std::function<void()> actionCallback;
};

}  // namespace VostDigital::TavioStudio
