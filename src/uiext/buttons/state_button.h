#pragma once

#include "uiext/buttons/library_button.h"

namespace VostDigital::Libs::UIExtensions {

// A button with the states 1 to stateCount. A click only reports the state; it does not move it.
class StateButton : public ClickableButton {
  REFLECTED(StateButton, ClickableButton)

 public:
  using DynamicIntEvent = Event<int>;
  using DynamicBoolEvent = Event<bool>;

  int stateCount = 3, initialState = 1;
  bool loopStatesOnIncrement = false;

  // States above 9 have only the first of these.
  DynamicIntEvent OnStateChanged;
  Event<> OnClickState1, OnClickState2, OnClickState3, OnClickState4, OnClickState5, OnClickState6,
      OnClickState7, OnClickState8, OnClickState9;
  DynamicBoolEvent OnActiveChangedState1, OnActiveChangedState2, OnActiveChangedState3,
      OnActiveChangedState4, OnActiveChangedState5, OnActiveChangedState6, OnActiveChangedState7,
      OnActiveChangedState8, OnActiveChangedState9;
  Event<> OnEnterState1, OnEnterState2, OnEnterState3, OnEnterState4, OnEnterState5, OnEnterState6,
      OnEnterState7, OnEnterState8, OnEnterState9;
  Event<> OnExitState1, OnExitState2, OnExitState3, OnExitState4, OnExitState5, OnExitState6,
      OnExitState7, OnExitState8, OnExitState9;

  // 0 until it starts.
  int currentState() const { return currentState_; }
  // Ignores the present state, and one that it does not have.
  void SetState(int state);
  void IncrementState() { Step(1); }
  void DecrementState() { Step(-1); }

  void FireStateClick(int state) const;
  void FireStateEnter(int state) const;
  void FireStateExit(int state) const;
  void FireStateActive(int state, bool active) const;

 protected:
  void Click() override { FireStateClick(currentState_); }
  void Start() override;

 private:
  void Step(int by);

  int currentState_ = 0;
};

}  // namespace VostDigital::Libs::UIExtensions
