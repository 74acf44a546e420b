#pragma once

#include <coroutine>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/values/time_span.h"

namespace VostDigital {

// Keeps the waiting routines and resumes them. Components and the waits are its only users.
class RoutineScheduler {
 public:
  using State = std::shared_ptr<RoutineState>;
  using Timers = std::multimap<TimeSpan, State>;

  RoutineScheduler();

  // Makes a routine of it without running its first step, so that the owner can note it first.
  static RoutineHandle Prepare(Routine routine, Object* owner);
  void Start(const RoutineHandle& handle);
  void Stop(const State& state);

  // What the running routine does once `waiter` has suspended.
  void ContinueWith(std::coroutine_handle<> waiter);
  void WaitForNextFrame(std::coroutine_handle<> waiter);
  void WaitForEndOfFrame(std::coroutine_handle<> waiter);
  void WaitFor(std::coroutine_handle<> waiter, TimeSpan length);
  void WaitFor(std::coroutine_handle<> waiter, const std::function<bool()>& condition);
  void WaitFor(std::coroutine_handle<> waiter, RoutineState& other);

 private:
  const State& Suspend(std::coroutine_handle<> waiter);
  void CollectDue();
  void ResumeAll(std::vector<State>& queue);
  void TestConditions();
  void Resume(const State& state);
  std::vector<State> End(RoutineState& state);

  State running_;
  std::vector<State> nextFrame_, due_, endOfFrame_, conditions_;
  Timers timers_;
};

}  // namespace VostDigital
