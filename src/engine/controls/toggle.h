#pragma once

#include "engine/controls/selectable.h"
#include "engine/core/event.h"

namespace VostDigital {

class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
  REFLECTED(Toggle, Selectable)

 public:
  // The check mark, which is faded out while it is off.
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void setIsOn(bool isOn);
  void SetIsOnWithoutNotify(bool isOn);

  void OnPointerClick(PointerEvent& event) override;
  void OnSubmit() override;

 protected:
  void OnEnable() override;

 private:
  void ShowMark(float seconds);

  bool isOn_ = false;
};

}  // namespace VostDigital
