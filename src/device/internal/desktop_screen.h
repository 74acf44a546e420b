#pragma once

#include "device/device_screen.h"

namespace VostDigital {

// The window stands for the screen, and its shape for the orientation.
class DesktopScreen final : public DeviceScreen {
 public:
  Rect safeArea() const override { return Rect::Between({}, size()); }
  float density() const override;
  Vector2 headsetEyeSize() const override { return {}; }

  Orientation orientation() const override {
    return size().x > size().y ? Orientation::LandscapeLeft : Orientation::Portrait;
  }
  void RequestOrientation(Orientation) override {}
  Orientation deviceOrientation() const override { return Orientation::Unknown; }
};

}  // namespace VostDigital
