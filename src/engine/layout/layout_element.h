#pragma once

#include "engine/layout/layout.h"

namespace VostDigital {

// States how much room its object wants in a layout group. After changing a field at run time,
// call Layout::MarkDirty.
class LayoutElement : public Component, public LayoutSource {
  REFLECTED(LayoutElement, Component)

 public:
  // The group leaves the object where its own rectangle puts it.
  bool ignoreLayout = false;
  // Negative: not stated.
  float minWidth = -1, preferredWidth = -1, flexibleWidth = -1;
  float minHeight = -1, preferredHeight = -1, flexibleHeight = -1;
  // Exactly this much, whatever the three above say.
  float width = -1, height = -1;

  static bool IsIgnored(const SceneObject& object);
  Extent Measure(Axis axis) override;

 protected:
  void OnEnable() override { Layout::MarkDirty(sceneObject()); }
  void OnDisable() override { Layout::MarkDirty(sceneObject()); }
};

}  // namespace VostDigital
