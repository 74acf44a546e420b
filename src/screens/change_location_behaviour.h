#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace VostDigital::TavioStudio {

// The controller's navigation, for a scene's buttons. Without a controller it does nothing.
class ChangeLocationBehaviour : public Component {
  REFLECTED(ChangeLocationBehaviour, Component)

 public:
  // A negative id names nothing.
  void GoToPage(std::int32_t pageId);
  void GoToNode(std::int32_t nodeId);
  void GoBackInHistory();
  void GoForwardInHistory();
  void GoToRoot();
  void GoUp();
};

}  // namespace VostDigital::TavioStudio
