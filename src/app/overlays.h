#pragma once

#include <string>

#include "engine/graphics/text.h"
#include "engine/scene/component.h"

namespace VostDigital::TavioStudio {

// What the controller knows of the two overlays that the first scene hands it.

class LoadingOverlay : public Component {
  REFLECTED(LoadingOverlay, Component)

 public:
  // Unless `instant`, it appears only after a delay.
  virtual void Enter(bool instant) = 0;
  virtual void Exit() = 0;
};

class VersionOverlay : public Component {
  REFLECTED(VersionOverlay, Component)

 public:
  // Such as "v1.4-dev-debug", from the installed version and the controller's build type.
  static std::string VersionText();

  Ref<Text> appVersionText;
};

}  // namespace VostDigital::TavioStudio
