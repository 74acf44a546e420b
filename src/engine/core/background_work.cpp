#include "engine/core/background_work.h"

#include <QThread>

#include "engine/core/frame_loop.h"

namespace VostDigital {

BackgroundWork::BackgroundWork() {
  Service<FrameLoop>().On(FrameLoop::Phase::Begin, [this] { HandBack(); });
}

BackgroundWork::~BackgroundWork() {
  pool_.waitForDone();
  // Results that were never handed back may hold large buffers, which come back to the pool.
  ended_.clear();
  pool_.waitForDone();
}

void BackgroundWork::Start(std::function<void()> work, std::function<void()> ended) {
  if (!ended) {
    pool_.start(std::move(work));
    return;
  }
  ++pending_;
  pool_.start([this, work = std::move(work), ended = std::move(ended)]() mutable {
    work();
    {
      const std::lock_guard lock(mutex_);
      ended_.push_back(std::move(ended));
    }
    QMetaObject::invokeMethod(
        &wakeUp_, [] { Service<FrameLoop>().RequestFrame(); }, Qt::QueuedConnection);
  });
}

void BackgroundWork::Release(std::shared_ptr<void> owned) {
  if (QThread::currentThread() != wakeUp_.thread()) return;
  Start([owned = std::move(owned)]() mutable { owned.reset(); }, {});
}

void BackgroundWork::HandBack() {
  std::vector<std::function<void()>> ended;
  {
    const std::lock_guard lock(mutex_);
    ended.swap(ended_);
  }
  pending_ -= static_cast<int>(ended.size());
  for (const auto& call : ended) call();
}

void ReleaseInBackground(std::shared_ptr<void> owned) {
  Runtime* runtime = Runtime::IfAny();
  // Once it has gone, at the runtime's very end, nothing is left that holds a picture.
  if (auto* work = runtime ? runtime->Find<BackgroundWork>() : nullptr) {
    work->Release(std::move(owned));
  }
}

}  // namespace VostDigital
