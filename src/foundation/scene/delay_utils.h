#pragma once

#include <functional>
#include <source_location>
#include <utility>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

// Each runs `Callback` once a wait has passed, in a routine on `target`. An inactive object runs no
// routines: `forceIfInactive` then has the callback called at once, after a warning that names it
// by the bare name of the function that asked.
namespace VostDigital::TavioStudio::DelayUtils {

using Action = std::function<void()>;
using Caller = std::source_location;

void FireDelayedAction(Component& target, Routine steps, bool forceIfInactive, Action Callback,
                       Caller caller = Caller::current());

template <class Wait>
Routine StepsOf(Wait wait) {
  co_await wait;
}

// `wait` is anything that a routine can await.
template <class Wait>
void FireDelayedAction(Component& target, Wait wait, bool forceIfInactive, Action Callback,
                       Caller caller = Caller::current()) {
  FireDelayedAction(target, StepsOf(std::move(wait)), forceIfInactive, std::move(Callback), caller);
}

void WaitForSeconds(Component& target, float seconds, bool forceIfInactive, Action Callback,
                    Caller caller = Caller::current());
void WaitUntil(Component& target, std::function<bool()> condition, bool forceIfInactive,
               Action Callback, Caller caller = Caller::current());
void WaitWhile(Component& target, std::function<bool()> condition, bool forceIfInactive,
               Action Callback, Caller caller = Caller::current());
void WaitForEndOfFrame(Component& target, bool forceIfInactive, Action Callback,
                       Caller caller = Caller::current());

}  // namespace VostDigital::TavioStudio::DelayUtils
