/*
 * Turns a wait and a callback into one routine on the target, or calls back at once when the
 * target is inactive and the caller forces it. The named waits only build their engine counterpart
 * and pass it to FireDelayedAction, where that choice is made. The text helpers cut a function
 * signature down to the name shown in the warning.
 */
#include "foundation/scene/delay_utils.h"

#include <cstddef>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace VostDigital::TavioStudio::DelayUtils {
namespace {

// Both parameters are taken by value, because the coroutine goes on after its caller has returned
// and must own them.
Routine CallAfter(Routine steps, Action Callback) {
  co_await steps;
  Callback();
}

// The index of the bracket that opens the group which closes at `close`.
std::size_t OpeningOf(std::string_view text, std::size_t close, char open) {
  if (close == std::string_view::npos) return close;
  const char shut = text[close];
  // Walks backwards and counts nesting: in "f(g(int))" the depth goes 1, 2, 1, 0 and the result is
  // index 1. Stepping down from index 0 wraps to npos, which ends the loop.
  for (int depth = 0; close != std::string_view::npos; --close) {
    if (text[close] == shut) ++depth;
    if (text[close] == open && --depth == 0) return close;
  }
  return std::string_view::npos;
}

// "void A::(anonymous namespace)::B::Show<int>(int) const" is called "Show".
std::string_view BareName(std::string_view signature) {
  const std::size_t parameters = OpeningOf(signature, signature.rfind(')'), '(');
  if (parameters == std::string_view::npos) return signature;
  std::string_view name = signature.substr(0, parameters);
  // Template arguments go first, as they may hold colons or spaces of their own. "B::Show<int>"
  // becomes "B::Show", and the cut after the last colon or space leaves "Show".
  if (name.ends_with('>')) name = name.substr(0, OpeningOf(name, name.size() - 1, '<'));
  const std::size_t start = name.find_last_of(": ");
  return start == std::string_view::npos ? name : name.substr(start + 1);
}

}  // namespace

void FireDelayedAction(Component& target, Routine steps, bool forceIfInactive, Action Callback,
                       Caller caller) {
  // An inactive target takes this path too unless the call is to be forced.
  if (target.sceneObject().activeInHierarchy() || !forceIfInactive) {
    target.StartRoutine(CallAfter(std::move(steps), std::move(Callback)));
    return;
  }
  Log::Warning(
      R"(Target "{}" is inactive. Will force-call action "{}" without yielding as request.)",
      target.name(), BareName(caller.function_name()));
  Callback();
}

void WaitForSeconds(Component& target, float seconds, bool forceIfInactive, Action Callback,
                    Caller caller) {
  // Handing `caller` on keeps the warning about the function that asked; the default argument
  // would name this one.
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
