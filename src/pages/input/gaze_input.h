#pragma once

#include "engine/controls/selectable.h"
#include "engine/input/event_trigger.h"

namespace VostDigital::TavioStudio {

// Operates a page without touching it: the control at the centre of the view is clicked once the
// gaze has rested on it. An event trigger there is only entered and left.
class GazeInput : public Component {
  REFLECTED(GazeInput, Component)

 public:
  // Milliseconds.
  double gazeDuration = 1000;
  // The time rested over gazeDuration; 0 whenever the target changes.
  Event<float> OnFillChanged;
  Event<Component*> OnAnyPointerEnter, OnAnyPointerExit, OnAnyPointerClick;

 protected:
  void Awake() override { Select(nullptr, nullptr, nullptr); }
  void Update() override;

 private:
  void Select(Selectable* control, Selectable* excluded, EventTrigger* trigger);
  void Aim();
  void Dwell();

  PointerEvent pointer_;
  double elapsed_ = 0;
  // The excluded control was just clicked, and is not taken again until the gaze has left it.
  Ref<Selectable> control_, excluded_;
  Ref<EventTrigger> trigger_;
};

}  // namespace VostDigital::TavioStudio
