/*
 * A selectable control with a single event, raised alike by a click and by a submit.
 */
#pragma once

#include "engine/controls/selectable.h"
#include "engine/core/event.h"

namespace VostDigital {

class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
  REFLECTED(Button, Selectable)

 public:
  Event<> onClick;

  void OnPointerClick(PointerEvent& event) override;
  void OnSubmit() override;

 private:
  // Runs on after OnSubmit has returned.
  Routine ShowPress();
};

}  // namespace VostDigital
