/*
 * Drives coroutines in step with the frame loop. The waits hand a suspended coroutine to the
 * scheduler, which notes it in the running routine's state and files that state for the next frame
 * or the end of a frame, in the timers, among the polled conditions or with another routine's
 * waiters. The frame phases empty those places and call Resume, which runs steps until the routine
 * waits again, finishes or is stopped. End then releases the coroutine and gives back the routines
 * that waited for it. running_ names the routine whose step is executing, so the waits work only
 * from inside a step.
 */
#include "engine/core/routine_scheduler.h"

#include <optional>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace VostDigital {

struct RoutineState {
  // Empty once the routine is over. Destroying it destroys the steps nested in it.
  std::optional<Routine> root;
  Ref<Object> owner;
  // The innermost coroutine, and whether it goes on without waiting.
  std::coroutine_handle<> next;
  bool ready = false;
  // Its code is on the call stack, so stopping it has to wait until that returns.
  bool busy = false;
  bool stopped = false;

  // Borrowed from the wait, not copied, so TestConditions checks isRunning() before it calls
  // through this.
  const std::function<bool()>* condition = nullptr;
  // Set only while the routine stands in timers_, so that End can take it out. A multimap's
  // iterators stay valid while other entries come and go.
  std::optional<RoutineScheduler::Timers::iterator> timer;
  std::vector<RoutineScheduler::State> waiters;

  // A routine stopped during its own step still has its root, but no longer counts as running.
  bool isRunning() const { return root && !stopped; }
};

RoutineScheduler::RoutineScheduler() {
  using enum FrameLoop::Phase;
  auto& loop = Service<FrameLoop>();
  loop.On(Begin, [this] { CollectDue(); });
  loop.On(Waits, [this] {
    // Conditions are tested after the due routines have run, so they see what those changed in
    // this frame.
    ResumeAll(due_);
    TestConditions();
  });
  loop.On(EndOfFrame, [this] { ResumeAll(endOfFrame_); });
  loop.On(Draw, [this, &loop] {
    if (!timers_.empty()) loop.RequestFrameAt(timers_.begin()->first);
  });
}

RoutineHandle RoutineScheduler::Prepare(Routine routine, Object* owner) {
  auto state = std::make_shared<RoutineState>();
  // Taken before the move, since a moved-from routine need not keep its handle.
  state->next = routine.handle_;
  state->root.emplace(std::move(routine));
  state->owner = owner;
  return RoutineHandle(std::move(state));
}

void RoutineScheduler::Start(const RoutineHandle& handle) { Resume(handle.state_); }

// During a step of this routine only the flag is set; Resume sees it when the step returns and
// calls End itself.
void RoutineScheduler::Stop(const State& state) {
  if (!state->isRunning()) return;
  state->stopped = true;
  if (state->busy) return;

  // The waiters go on in the next frame: the caller may be in the middle of tearing a scene down.
  for (State& waiter : End(*state)) nextFrame_.push_back(std::move(waiter));
  Service<FrameLoop>().RequestFrame();
}

// With a handle, Resume's loop goes straight on in the same frame; with an empty one, the loop
// ends.
void RoutineScheduler::ContinueWith(std::coroutine_handle<> waiter) {
  Suspend(waiter)->ready = static_cast<bool>(waiter);
}

void RoutineScheduler::WaitForNextFrame(std::coroutine_handle<> waiter) {
  nextFrame_.push_back(Suspend(waiter));
}

void RoutineScheduler::WaitForEndOfFrame(std::coroutine_handle<> waiter) {
  endOfFrame_.push_back(Suspend(waiter));
}

void RoutineScheduler::WaitFor(std::coroutine_handle<> waiter, TimeSpan length) {
  // At an uptime of 10 s, a wait of 2 s is filed under 12 s and taken by the first CollectDue at
  // or after that. Equal times keep the order in which the waits began.
  running_->timer = timers_.emplace(Clock::Current().Uptime() + length, Suspend(waiter));
}

void RoutineScheduler::WaitFor(std::coroutine_handle<> waiter,
                               const std::function<bool()>& condition) {
  // A condition that holds already costs no frame. That of a stopped routine is not called; Resume
  // ends the routine after this step, and TestConditions later drops the entry.
  if (!running_->stopped && condition()) return ContinueWith(waiter);
  running_->condition = &condition;
  conditions_.push_back(Suspend(waiter));
}

void RoutineScheduler::WaitFor(std::coroutine_handle<> waiter, RoutineState& other) {
  // A routine that is over has no root, and nothing would ever wake a waiter added to it.
  if (!other.root) return ContinueWith(waiter);
  other.waiters.push_back(Suspend(waiter));
}

const RoutineScheduler::State& RoutineScheduler::Suspend(std::coroutine_handle<> waiter) {
  running_->next = waiter;
  return running_;
}

void RoutineScheduler::CollectDue() {
  // nextFrame_ is left empty, so a routine that waits for the next frame while it is being resumed
  // is not taken until the next CollectDue.
  due_ = std::exchange(nextFrame_, {});
  const TimeSpan now = Clock::Current().Uptime();
  while (!timers_.empty() && timers_.begin()->first <= now) {
    due_.push_back(std::move(timers_.extract(timers_.begin()).mapped()));
    // The entry has left timers_, so End must not find an iterator to erase.
    due_.back()->timer.reset();
  }
}

void RoutineScheduler::ResumeAll(std::vector<State>& queue) {
  // The queue is swapped out first: a resumed routine may append to it, which would invalidate the
  // iteration.
  for (const State& state : std::exchange(queue, {})) Resume(state);
}

void RoutineScheduler::TestConditions() {
  for (State& state : std::exchange(conditions_, {})) {
    // Stop does not search conditions_, so stopped routines are dropped here.
    if (!state->isRunning()) continue;

    bool holds = false;
    // If the condition stops its own routine, this makes Stop leave the coroutine alive until the
    // call has returned.
    state->busy = true;
    try {
      const FrameLoop::Polling polling;
      holds = (*state->condition)();
    } catch (const std::exception& error) {
      Log::Exception(error, state->owner);
      // A condition that throws ends its routine: Resume then runs no step and goes on to End.
      state->stopped = true;
    }
    state->busy = false;

    if (holds || state->stopped) {
      Resume(state);
    } else {
      conditions_.push_back(std::move(state));
    }
  }
}

void RoutineScheduler::Resume(const State& state) {
  if (!state->root) return;
  Service<FrameLoop>().RequestFrame();

  // Steps nest when one routine starts another. The outer one is put back afterwards, so that its
  // next wait is filed under its own state.
  const State outer = std::exchange(running_, state);
  state->busy = state->ready = true;
  while (!state->stopped && std::exchange(state->ready, false)) state->next.resume();
  state->busy = false;
  running_ = outer;

  // A routine that merely waits again leaves by the return below; one that finished or was stopped
  // goes on to End.
  if (state->root->handle_.done()) {
    Log::Guard([&] { state->root->await_resume(); }, state->owner);
  } else if (!state->stopped) {
    return;
  }
  for (const State& waiter : End(*state)) Resume(waiter);
}

std::vector<RoutineScheduler::State> RoutineScheduler::End(RoutineState& state) {
  // A routine stopped in the middle of a timed wait would otherwise stay in timers_ until it fell
  // due.
  if (state.timer) timers_.erase(*std::exchange(state.timer, std::nullopt));
  // Taken out first: the destructors of its locals may look at this routine.
  const Routine root = std::move(*state.root);
  state.root.reset();
  return std::exchange(state.waiters, {});
}

void detail::ContinueWith(std::coroutine_handle<> next) {
  Service<RoutineScheduler>().ContinueWith(next);
}

bool RoutineHandle::isRunning() const { return state_ && state_->isRunning(); }

void RoutineHandle::Stop() const {
  // By copy: this handle may be a local of the routine that it stops.
  if (isRunning()) Service<RoutineScheduler>().Stop(RoutineScheduler::State(state_));
}

void RoutineHandle::await_suspend(std::coroutine_handle<> waiter) const {
  // Awaiting a handle without a routine takes one frame; if its routine is over, the waiter goes
  // on at once.
  if (!state_) return Service<RoutineScheduler>().WaitForNextFrame(waiter);
  Service<RoutineScheduler>().WaitFor(waiter, *state_);
}

void NextFrame::await_suspend(std::coroutine_handle<> waiter) const {
  Service<RoutineScheduler>().WaitForNextFrame(waiter);
}

void WaitForEndOfFrame::await_suspend(std::coroutine_handle<> waiter) const {
  Service<RoutineScheduler>().WaitForEndOfFrame(waiter);
}

void WaitForSeconds::await_suspend(std::coroutine_handle<> waiter) const {
  Service<RoutineScheduler>().WaitFor(waiter, length_);
}

void WaitUntil::await_suspend(std::coroutine_handle<> waiter) const {
  Service<RoutineScheduler>().WaitFor(waiter, condition_);
}

}  // namespace VostDigital
