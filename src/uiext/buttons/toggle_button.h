#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/animator.h"
#include "uiext/buttons/library_button.h"

namespace VostDigital::Libs::UIExtensions {

class ToggleButtonGroup;

// A button that is on or off, and shows which apart from its hover and press look.
class ToggleButton : public ClickableButton {
  REFLECTED(ToggleButton, ClickableButton)

 public:
  enum class ToggleTransition { None, ColorTint, SpriteSwap, ObjectTint, ObjectSwap, Animation };

  // Throughout, "normal" is off and "pressed" is on.
  ToggleTransition toggleTransition = ToggleTransition::ColorTint;
  Ref<Graphic> graphic;
  ColorBlock colorBlock;
  AnimationTriggers toggleAnimationTriggers;
  Ref<SceneObject> normalGraphic, pressedGraphic, graphicContainer;

  Event<bool> OnValueChanged;
  Event<> OnButtonTurnedOn, OnButtonTurnedOff;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);
  void SetState(bool newState) { SetState(newState, false); }
  // `silent` keeps its own events back, but not those of the members that it switches off.
  void SetState(bool newState, bool silent);
  void ToggleState() { SetState(!isOn_); }

  ToggleButtonGroup* toggleGroup() const;
  void setToggleGroup(ToggleButtonGroup* group);
  const std::shared_ptr<Sprite>& normalSprite() const { return normalSprite_; }
  void setNormalSprite(std::shared_ptr<Sprite> sprite);
  const std::shared_ptr<Sprite>& pressedSprite() const { return pressedSprite_; }
  void setPressedSprite(std::shared_ptr<Sprite> sprite);

  void UpdateGraphic() { ShowState(colorBlock.fadeDuration); }
  Routine UpdateGraphicDelayed();

  void FireValueChanged() const { OnValueChanged.Invoke(isOn_); }
  void FireClickDown() const { OnButtonTurnedOn.Invoke(); }
  void FireClickUp() const { OnButtonTurnedOff.Invoke(); }

 protected:
  void Click() override { ToggleState(); }
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void ShowState(float fadeSeconds);

  bool isOn_ = false;
  Ref<ToggleButtonGroup> toggleGroup_;
  std::shared_ptr<Sprite> normalSprite_, pressedSprite_;
  Ref<Animator> animator_;
};

// Keeps at most one of its members on. They join while they are enabled.
class ToggleButtonGroup : public Component {
  REFLECTED(ToggleButtonGroup, Component)

 public:
  bool allowSwitchOff = true;
  // Once for each change: when a member turns on, and when the last turns off.
  Event<> OnStateChanged;

  void RegisterToggle(ToggleButton* toggle);
  void UnregisterToggle(ToggleButton* toggle);
  // Turns the other members off.
  void NotifyToggleOn(ToggleButton* toggle);
  // Whatever allowSwitchOff says.
  void SetAllTogglesOff();

  const std::vector<Ref<ToggleButton>>& toggleButtonList() const { return members_; }
  bool GetAnyToggleButtonsOn() const { return !GetActiveToggleButtons().empty(); }
  std::vector<ToggleButton*> GetActiveToggleButtons() const;

 private:
  bool Has(const ToggleButton* toggle) const;
  void TurnOffAllBut(const ToggleButton* kept);

  std::vector<Ref<ToggleButton>> members_;
};

}  // namespace VostDigital::Libs::UIExtensions
