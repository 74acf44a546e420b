/*
 * Moves a button between numbered states and turns each move into events: exit and inactive for
 * the old state, enter and active for the new one, then OnStateChanged. Start and Step both go
 * through SetState, which drops invalid or unchanged states. Tables of event names and member
 * pointers serve both reflection and firing by number.
 */
#include "uiext/buttons/state_button.h"

#include <array>
#include <cstdint>

#include "engine/reflection/reflect.h"

namespace VostDigital::Libs::UIExtensions {

namespace {

template <class EventType>
struct NamedEvent {
  const char* name;
  EventType StateButton::* member;
};

// Name and pointer come from the same token, so the two cannot drift apart.
#define STATE_EVENT(name) \
  NamedEvent<decltype(StateButton::name)> { #name, &StateButton::name }
#define STATE_EVENTS(stem)                                                                      \
  std::array {                                                                                  \
    STATE_EVENT(stem##1), STATE_EVENT(stem##2), STATE_EVENT(stem##3), STATE_EVENT(stem##4),     \
        STATE_EVENT(stem##5), STATE_EVENT(stem##6), STATE_EVENT(stem##7), STATE_EVENT(stem##8), \
        STATE_EVENT(stem##9)                                                                    \
  }

constexpr auto kClickEvents = STATE_EVENTS(OnClickState);
constexpr auto kActiveEvents = STATE_EVENTS(OnActiveChangedState);
constexpr auto kEnterEvents = STATE_EVENTS(OnEnterState);
constexpr auto kExitEvents = STATE_EVENTS(OnExitState);

void FireFor(const StateButton& button, const auto& events, int state, auto... arguments) {
  // State 1 sits at index 0. States outside 1 to 9, such as 0 before the start, fire nothing.
  if (state >= 1 && state <= std::ssize(events))
    (button.*events[state - 1].member).Invoke(arguments...);
}

}  // namespace

REFLECT(StateButton) {
  REFLECT_FIELD(stateCount);
  REFLECT_FIELD(initialState);
  REFLECT_FIELD(loopStatesOnIncrement);
  REFLECT_FIELD(OnStateChanged);
  // These three tables share one type and fit in one list; kActiveEvents holds bool events and
  // needs its own loop.
  for (const auto& events : {kClickEvents, kEnterEvents, kExitEvents}) {
    for (const auto& event : events) type.Field(event.name, event.member);
  }
  for (const auto& event : kActiveEvents) type.Field(event.name, event.member);
  REFLECT_OPERATION(SetState);
  REFLECT_OPERATION(IncrementState);
  REFLECT_OPERATION(DecrementState);
  REFLECT_OPERATION(FireStateClick);
  REFLECT_OPERATION(FireStateEnter);
  REFLECT_OPERATION(FireStateExit);
}

void StateButton::SetState(int state) {
  if (state <= 0 || state == currentState_ || state > stateCount) return;
  // The new state is stored before any event, so listeners already read it. An old state above
  // stateCount, possible once the count is lowered, gets no exit events.
  if (const int old = std::exchange(currentState_, state); old <= stateCount) {
    FireStateExit(old);
    FireStateActive(old, false);
  }
  FireStateEnter(state);
  FireStateActive(state, true);
  OnStateChanged.Invoke(state);
}

void StateButton::FireStateClick(int state) const { FireFor(*this, kClickEvents, state); }

void StateButton::FireStateEnter(int state) const { FireFor(*this, kEnterEvents, state); }

void StateButton::FireStateExit(int state) const { FireFor(*this, kExitEvents, state); }

void StateButton::FireStateActive(int state, bool active) const {
  FireFor(*this, kActiveEvents, state, active);
}

void StateButton::Start() {
  ClickableButton::Start();
  SetState(initialState);
}

void StateButton::Step(int by) {
  if (stateCount <= 0) return;
  // 64 bits keep the sums below from overflowing when stateCount is near the int limit.
  const std::int64_t count = stateCount, next = std::int64_t{currentState_} + by;
  const std::int64_t stopped = by > 0 ? std::min(next, count) : std::max<std::int64_t>(next, 1);
  // With 3 states, looping takes 3 up to (4 + 2) % 3 + 1 = 1 and 1 down to (0 + 2) % 3 + 1 = 3.
  // Without it they stay at 3 and 1, which SetState ignores.
  SetState(static_cast<int>(loopStatesOnIncrement ? (next + count - 1) % count + 1 : stopped));
}

}  // namespace VostDigital::Libs::UIExtensions
