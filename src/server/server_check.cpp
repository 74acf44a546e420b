/*
 * Races a ping against a timer and reports whether any answer came. Answers starts both on the
 * owner and hands them to Await, which resumes when the ping ends, by itself or through StopAfter,
 * and then reads the flag that the callback shares with it.
 */
#include "server/server_check.h"

#include <memory>

#include "device/device_info.h"
#include "engine/core/runtime.h"
#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio::ServerCheck {
namespace {

// Stopping the ping aborts its request.
Routine StopAfter(RoutineHandle routine, double seconds) {
  co_await WaitForSeconds(seconds);
  routine.Stop();
}

Task<bool> Unreached() { co_return false; }

Task<bool> Await(RoutineHandle ping, RoutineHandle patience, std::shared_ptr<const bool> answered) {
  co_await ping;
  patience.Stop();
  co_return *answered;
}

}  // namespace

Task<bool> Answers(Component& owner) {
  if (Service<DeviceInfo>().reachability() == Reachability::None) return Unreached();
  const auto answered = std::make_shared<bool>(false);
  // Any status other than 0 counts as an answer, even one that reports an error.
  const RoutineHandle ping = RuntimeServerManager::GetServerStatus(
      owner, [answered](std::int64_t status, const std::string&) { *answered = status != 0; });
  return Await(ping, owner.StartRoutine(StopAfter(ping, kPatienceSeconds)), answered);
}

}  // namespace VostDigital::TavioStudio::ServerCheck
