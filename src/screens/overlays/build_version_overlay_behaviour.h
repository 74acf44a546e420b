#pragma once

#include <string>

#include "app/overlays.h"

namespace VostDigital::TavioStudio {

// The label with the installed version. It survives scene loads.
class BuildVersionOverlayBehaviour : public VersionOverlay {
  REFLECTED(BuildVersionOverlayBehaviour, VersionOverlay)

 public:
  // The last that woke, or null.
  static BuildVersionOverlayBehaviour* instance();
  static std::string GetVersionString() { return VersionText(); }
  // Removes the object of that instance.
  static void Destroy();

 protected:
  void Awake() override;
  void Start() override { appVersionText->setText(GetVersionString()); }
};

}  // namespace VostDigital::TavioStudio
