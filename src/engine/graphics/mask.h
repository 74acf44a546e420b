#pragma once

#include "engine/graphics/stage.h"
#include "engine/scene/component.h"

namespace VostDigital {

// Nothing at or below its object is drawn or touched outside the object's rectangle.
class Mask : public Component, public Drawn {
  REFLECTED(Mask, Component)

 protected:
  void OnEnable() override { sceneObject().MarkChanged(); }
  void OnDisable() override { sceneObject().MarkChanged(); }

 private:
  void Draw(QQuickItem& item) override;
};

}  // namespace VostDigital
