/*
 * Keeps an on/off state, shows it in one of several ways, and lets a group switch its other
 * members off. SetState stores the new value, tells the group, then redraws and fires the events;
 * the group turns members off through that same method. The group in turn listens to
 * OnValueChanged to raise its own event. Membership follows enabling: OnEnable registers the
 * button and OnDisable removes it.
 */
#include "uiext/buttons/toggle_button.h"

#include <algorithm>

#include "engine/graphics/image.h"
#include "engine/reflection/reflect.h"
#include "uiext/internal/object_helpers.h"

namespace VostDigital::Libs::UIExtensions {

REFLECT(ToggleButton) {
  REFLECT_PROPERTY(isOn, setIsOn);
  REFLECT_PROPERTY(toggleGroup, setToggleGroup);
  REFLECT_FIELD(toggleTransition);
  REFLECT_FIELD(graphic);
  REFLECT_FIELD(colorBlock);
  REFLECT_FIELD(toggleAnimationTriggers);
  REFLECT_PROPERTY(normalSprite, setNormalSprite);
  REFLECT_PROPERTY(pressedSprite, setPressedSprite);
  REFLECT_FIELD(normalGraphic);
  REFLECT_FIELD(pressedGraphic);
  REFLECT_FIELD(graphicContainer);
  REFLECT_FIELD(OnValueChanged);
  REFLECT_FIELD(OnButtonTurnedOn);
  REFLECT_FIELD(OnButtonTurnedOff);
  REFLECT_OVERLOAD(SetState, bool);
  REFLECT_OPERATION(ToggleState);
  REFLECT_OPERATION(UpdateGraphic);
  REFLECT_OPERATION(FireValueChanged);
  REFLECT_OPERATION(FireClickDown);
  REFLECT_OPERATION(FireClickUp);
}

void ToggleButton::setIsOn(bool on) {
  // While the object is being built the value is only stored: SetState then finds no change and
  // returns, without drawing, events or a word to the group. OnEnable and Start show it later.
  if (isBeingBuilt()) isOn_ = on;
  SetState(on);
}

void ToggleButton::SetState(bool newState, bool silent) {
  if (std::exchange(isOn_, newState) == newState) return;

  if (toggleGroup_ && isActiveAndEnabled()) {
    if (isOn_) {
      // This button already counts as on, so the group lets the others go off. If A is on and B is
      // turned on, A redraws and fires its events before B does.
      toggleGroup_->NotifyToggleOn(this);
    } else if (!toggleGroup_->allowSwitchOff && !toggleGroup_->GetAnyToggleButtonsOn()) {
      // The group must keep one member on, so the value is put back before anything is drawn or
      // fired.
      isOn_ = true;
      return;
    }
  }
  UpdateGraphic();
  if (silent) return;
  FireValueChanged();
  (isOn_ ? OnButtonTurnedOn : OnButtonTurnedOff).Invoke();
}

ToggleButtonGroup* ToggleButton::toggleGroup() const { return toggleGroup_; }

void ToggleButton::setToggleGroup(ToggleButtonGroup* group) {
  ToggleButtonGroup* old = std::exchange(toggleGroup_, group);
  if (old) old->UnregisterToggle(this);
  // A button that is not active only remembers its group; OnEnable joins it.
  if (!group || !isActiveAndEnabled()) return;
  group->RegisterToggle(this);
  if (group != old && isOn_) group->NotifyToggleOn(this);
}

void ToggleButton::setNormalSprite(std::shared_ptr<Sprite> sprite) {
  normalSprite_ = std::move(sprite);
  if (!isBeingBuilt()) UpdateGraphic();
}

void ToggleButton::setPressedSprite(std::shared_ptr<Sprite> sprite) {
  pressedSprite_ = std::move(sprite);
  if (!isBeingBuilt()) UpdateGraphic();
}

Routine ToggleButton::UpdateGraphicDelayed() {
  // Draws once more at the end of the frame, over what was set during it.
  co_await WaitForEndOfFrame();
  UpdateGraphic();
}

void ToggleButton::Awake() {
  ClickableButton::Awake();
  animator_ = sceneObject().GetComponent<Animator>();
}

void ToggleButton::OnEnable() {
  ClickableButton::OnEnable();
  // Passing the present group registers the button again after OnDisable took it out.
  setToggleGroup(toggleGroup_);
  UpdateGraphic();
  StartRoutine(UpdateGraphicDelayed());
}

void ToggleButton::Start() {
  ClickableButton::Start();
  ShowState(0);
}

void ToggleButton::OnDisable() {
  // toggleGroup_ itself is kept, so that OnEnable can rejoin.
  if (toggleGroup_) toggleGroup_->UnregisterToggle(this);
  ClickableButton::OnDisable();
}

void ToggleButton::ShowState(float fadeSeconds) {
  const Color color = isOn_ ? colorBlock.pressedColor : colorBlock.normalColor;
  switch (toggleTransition) {
    case ToggleTransition::None:
      break;
    case ToggleTransition::ColorTint:
      if (!graphic) break;
      // The tint is taken already when the same graphic shows hover and press.
      if (graphic->isActiveAndEnabled() && transition == Transition::ColorTint &&
          targetGraphic == graphic) {
        // Changes the graphic's own colour, at once, without the fade or the multiplier.
        graphic->setColor(color);
      } else {
        graphic->CrossFadeColor(color * colorBlock.colorMultiplier, fadeSeconds);
      }
      break;
    case ToggleTransition::SpriteSwap:
      // A graphic that is not an Image is left as it is.
      if (auto* image = dynamic_cast<Image*>(graphic.get())) {
        image->setSprite(isOn_ ? pressedSprite_ : normalSprite_);
      }
      break;
    case ToggleTransition::ObjectTint:
      TintAllUnder(graphicContainer, color * colorBlock.colorMultiplier, fadeSeconds);
      break;
    case ToggleTransition::ObjectSwap:
      if (pressedGraphic) pressedGraphic->SetActive(isOn_);
      if (normalGraphic) normalGraphic->SetActive(!isOn_);
      break;
    case ToggleTransition::Animation:
      if (!animator_) break;
      animator_->SetTrigger(isOn_ ? toggleAnimationTriggers.pressedTrigger
                                  : toggleAnimationTriggers.normalTrigger);
      break;
  }
}

REFLECT(ToggleButtonGroup) {
  REFLECT_FIELD(allowSwitchOff);
  REFLECT_FIELD(OnStateChanged);
  REFLECT_OPERATION(RegisterToggle);
  REFLECT_OPERATION(UnregisterToggle);
  REFLECT_OPERATION(NotifyToggleOn);
  REFLECT_OPERATION(SetAllTogglesOff);
}

void ToggleButtonGroup::RegisterToggle(ToggleButton* toggle) {
  if (!toggle || Has(toggle)) return;
  // A switch from A to B raises one OnStateChanged, not two: A's "off" finds B already on and
  // stays quiet, and B's "on" reports. When the last member goes off none is found on, so that
  // reports too.
  toggle->OnValueChanged.AddListener(this, [this](bool on) {
    if (on || !GetAnyToggleButtonsOn()) OnStateChanged.Invoke();
  });
  members_.emplace_back(toggle);
}

void ToggleButtonGroup::UnregisterToggle(ToggleButton* toggle) {
  if (!Has(toggle)) return;
  toggle->OnValueChanged.RemoveListenersOf(this);
  std::erase(members_, toggle);
}

void ToggleButtonGroup::NotifyToggleOn(ToggleButton* toggle) {
  // A button outside the group cannot switch its members off.
  if (Has(toggle)) TurnOffAllBut(toggle);
}

void ToggleButtonGroup::SetAllTogglesOff() {
  // Lifted for this call, since SetState would otherwise turn the last member on again, then
  // restored.
  const bool allowed = std::exchange(allowSwitchOff, true);
  TurnOffAllBut(nullptr);
  allowSwitchOff = allowed;
}

std::vector<ToggleButton*> ToggleButtonGroup::GetActiveToggleButtons() const {
  std::vector<ToggleButton*> on;
  for (ToggleButton* member : members_) {
    if (member && member->isOn()) on.push_back(member);
  }
  return on;
}

bool ToggleButtonGroup::Has(const ToggleButton* toggle) const {
  return toggle && std::find(members_.begin(), members_.end(), toggle) != members_.end();
}

// Members that are already off return early from SetState, so only those that were on redraw and
// fire.
void ToggleButtonGroup::TurnOffAllBut(const ToggleButton* kept) {
  // Over a copy: their listeners may make members join or leave.
  for (ToggleButton* member : std::vector(members_)) {
    if (member && member != kept) member->SetState(false);
  }
}

}  // namespace VostDigital::Libs::UIExtensions
