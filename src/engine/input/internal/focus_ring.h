#pragma once

#include <memory>

#include "engine/scene/scene_object.h"

namespace VostDigital {

// The one outline that shows where the keyboard focus is. It is a Qt item and no scene object, so
// components never find it among their children.
class FocusRing {
 public:
  FocusRing();
  ~FocusRing();

  // Null hides it.
  void Surround(SceneObject* object);

 private:
  std::unique_ptr<QQuickItem> item_;
};

}  // namespace VostDigital
