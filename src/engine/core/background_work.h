#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <QObject>
#include <QThreadPool>

#include "engine/core/routine.h"
#include "engine/core/runtime.h"

namespace VostDigital {

// Runs work beside the frame loop, on a pool of threads, so that a long decode stalls no frame.
// Each result is handed back on the main thread, early in a frame that the end of its work brings.
// The runtime's end waits for the work under way, whose results are then dropped. It is made with
// the runtime, just after the frame loop, so that it outlives the other services and any of their
// destructors may release a buffer through it.
class BackgroundWork {
 public:
  BackgroundWork();
  ~BackgroundWork();
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;

  // `work` runs on another thread and touches nothing that the main thread uses; `ended` is called
  // afterwards, in a frame. With no `ended`, nothing is handed back and no frame is asked for.
  void Start(std::function<void()> work, std::function<void()> ended);
  // Lets go of `owned` on the pool. The last owner of a large buffer hands its memory back to the
  // system when it lets go, which can take longer than a frame may: ten large pictures that a
  // page unloads take tens of milliseconds. Off the main thread it lets go at once.
  void Release(std::shared_ptr<void> owned);

  // Work started and not yet handed back; a release is not counted.
  int pendingCount() const { return pending_; }
  // Blocks until all the work started has ended, releases included. Its results still wait for the
  // next frame. For tests, which step time themselves.
  void WaitUntilEnded() { pool_.waitForDone(); }

 private:
  void HandBack();

  std::mutex mutex_;
  std::vector<std::function<void()>> ended_;
  int pending_ = 0;
  // Lives on the main thread; calls queued to it die with it.
  QObject wakeUp_;
  // Last, so that its threads are joined first.
  QThreadPool pool_;
};

// const T result = co_await InBackground<T>(work);
//
// The result of `work`, or its exception rethrown, in a frame on the main thread. `work` gets all
// it reads by value: the routine may end before it does.
template <class T>
Task<T> InBackground(std::function<T()> work) {
  struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;
    bool ended = false;
  };
  const auto outcome = std::make_shared<Outcome>();
  Service<BackgroundWork>().Start(
      [work = std::move(work), outcome] {
        try {
          outcome->value.emplace(work());
        } catch (...) {
          outcome->error = std::current_exception();
        }
      },
      [outcome] { outcome->ended = true; });
  co_await WaitUntil([outcome] { return outcome->ended; });
  if (outcome->error) std::rethrow_exception(outcome->error);
  co_return std::move(*outcome->value);
}

// Through the runtime's BackgroundWork; with no runtime, at once.
void ReleaseInBackground(std::shared_ptr<void> owned);

}  // namespace VostDigital
