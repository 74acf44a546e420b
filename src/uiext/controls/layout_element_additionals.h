#pragma once

#include "engine/graphics/canvas.h"
#include "engine/scene/component.h"

namespace VostDigital::Libs::UIExtensions {

// Makes its object as large as a canvas, up to a limit: a panel fills a phone and stops growing on
// a tablet.
class LayoutElementAdditionals : public Component {
  REFLECTED(LayoutElementAdditionals, Component)

 public:
  Ref<Canvas> canvas;
  // Below 0, that side is left alone.
  float maxWidth = -1, maxHeight = -1;

  // Resizes at the end of the frame, once however often it is called.
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
  void OnParentChanged() override { Refresh(); }
  void OnRectChanged() override { Refresh(); }

 private:
  Routine RefreshCoroutine();

  RoutineHandle refresh_;
};

}  // namespace VostDigital::Libs::UIExtensions
