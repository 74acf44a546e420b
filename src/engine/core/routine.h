#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/values/time_span.h"

// Frame routines: coroutines that the frame loop resumes, started with Component::StartRoutine.
//
//   Routine Blink(int times) {
//     for (int i = 0; i < times; ++i) {
//       co_await WaitForSeconds(0.5f);
//       co_await Fade();                   // a step of this routine, stopped with it
//       co_await StartRoutine(Beep());     // a routine of its own, which would go on
//     }
//   }
//
// A routine outlives the call that starts it. So it takes its arguments by value, and a lambda with
// captures is never one.

namespace VostDigital {

class RoutineScheduler;
struct RoutineState;

namespace detail {

// Has the running routine go on with `next` as soon as its present coroutine has suspended.
void ContinueWith(std::coroutine_handle<> next);

struct Suspends {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

template <class T>
struct TaskResult {
  std::optional<T> value;
  void return_value(T result) { value.emplace(std::move(result)); }
  T Take() { return std::move(*value); }
};

template <>
struct TaskResult<void> {
  void return_void() {}
  void Take() {}
};

}  // namespace detail

// A sequence of steps that ends with a T. It does nothing until it is awaited or started. Awaiting
// it gives its result or rethrows its exception.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::TaskResult<T> {
    struct ReturnToCaller : detail::Suspends {
      void await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
        detail::ContinueWith(self.promise().caller);
      }
    };

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller;
    std::exception_ptr error;
  };

  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Task() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> caller) {
    handle_.promise().caller = caller;
    detail::ContinueWith(handle_);
  }
  T await_resume() {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    return handle_.promise().Take();
  }

 private:
  friend class RoutineScheduler;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Task(Handle handle) : handle_(handle) {}

  Handle handle_;
};

using Routine = Task<void>;

// Names a started routine, or none. Awaiting it waits until the routine has ended, failed or been
// stopped. That costs no frame when it is over already; awaiting none costs one.
class RoutineHandle : public detail::Suspends {
 public:
  RoutineHandle() = default;

  explicit operator bool() const { return state_ != nullptr; }
  bool isRunning() const;
  // Routines that it started go on. From inside itself, it ends at its next co_await.
  void Stop() const;

  void await_suspend(std::coroutine_handle<> waiter) const;

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

  std::shared_ptr<RoutineState> state_;
};

struct [[nodiscard]] NextFrame : detail::Suspends {
  void await_suspend(std::coroutine_handle<> waiter) const;
};

// From the end of one frame, this waits for the end of the next.
struct [[nodiscard]] WaitForEndOfFrame : detail::Suspends {
  void await_suspend(std::coroutine_handle<> waiter) const;
};

// Lets at least the present frame pass.
class [[nodiscard]] WaitForSeconds : public detail::Suspends {
 public:
  explicit WaitForSeconds(double seconds) : length_(TimeSpan::FromSeconds(seconds)) {}
  void await_suspend(std::coroutine_handle<> waiter) const;

 private:
  TimeSpan length_;
};

// The condition is tested at once, then once in every frame that runs. For a long wait on the
// clock use WaitForSeconds: a condition that reads the time keeps the frames running.
class [[nodiscard]] WaitUntil : public detail::Suspends {
 public:
  explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
  void await_suspend(std::coroutine_handle<> waiter) const;

 private:
  std::function<bool()> condition_;
};

inline WaitUntil WaitWhile(std::function<bool()> condition) {
  return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

}  // namespace VostDigital
