#pragma once

#include "engine/values/rect.h"
#include "engine/values/vector.h"

namespace VostDigital {

// The screen is only ever in one of the four upright ones.
enum class Orientation {
  Unknown,
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  FaceUp,
  FaceDown,
};

// Where the screen may turn by itself.
struct AutoRotation {
  bool portrait = true, portraitUpsideDown = true, landscapeLeft = true, landscapeRight = true;
  bool operator==(const AutoRotation&) const = default;
};

// The screen as a piece of hardware. Lengths are in the pixels that pointer positions are given in.
// A change of anything here brings a frame.
class DeviceScreen {
 public:
  virtual ~DeviceScreen() = default;

  // Wishes that a phone or tablet follows. A window does not turn, and leaves sleep and the pace of
  // frames to its desktop.
  AutoRotation autoRotation;
  bool neverSleep = false, verticalSync = true;
  // 0 for the screen's own.
  int targetFrameRate = 0;

  // The stage's.
  Vector2 size() const;
  // The part that no notch or system bar covers.
  virtual Rect safeArea() const = 0;
  // Dots per inch; 0 when unknown.
  virtual float density() const = 0;
  // Of one eye's picture; zero without a headset.
  virtual Vector2 headsetEyeSize() const = 0;

  virtual Orientation orientation() const = 0;
  virtual void RequestOrientation(Orientation orientation) = 0;
  // How the device is held; Unknown without a sensor.
  virtual Orientation deviceOrientation() const = 0;
};

}  // namespace VostDigital
