#include "foundation/scene/delay_utils.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace VostDigital::TavioStudio::DelayUtils {
namespace {

Routine CallAfter(Routine steps, Action Callback) {
  co_await steps;
  Callback();
}

}  // namespace

void FireDelayedAction(Component& target, Routine steps, bool forceIfInactive, Action Callback,
                       Caller caller) {
  if (target.sceneObject().activeInHierarchy() || !forceIfInactive) {
    target.StartRoutine(CallAfter(std::move(steps), std::move(Callback)));
    return;
  }
  Log::Warning(
      R"(Target "{}" is inactive. Will force-call action "{}" without yielding as request.)",
      target.name(), caller.function_name());
  Callback();
}

void WaitForSeconds(Component& target, float seconds, bool forceIfInactive, Action Callback,
                    Caller caller) {
  FireDelayedAction(target, VostDigital::WaitForSeconds(seconds), forceIfInactive,
                    std::move(Callback), caller);
}

void WaitUntil(Component& target, std::function<bool()> condition, bool forceIfInactive,
               Action Callback, Caller caller) {
  FireDelayedAction(target, VostDigital::WaitUntil(std::move(condition)), forceIfInactive,
                    std::move(Callback), caller);
}

void WaitWhile(Component& target, std::function<bool()> condition, bool forceIfInactive,
               Action Callback, Caller caller) {
  FireDelayedAction(target, VostDigital::WaitWhile(std::move(condition)), forceIfInactive,
                    std::move(Callback), caller);
}

void WaitForEndOfFrame(Component& target, bool forceIfInactive, Action Callback, Caller caller) {
  FireDelayedAction(target, VostDigital::WaitForEndOfFrame(), forceIfInactive, std::move(Callback),
                    caller);
}

}  // namespace VostDigital::TavioStudio::DelayUtils
