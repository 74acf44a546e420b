#include "engine/core/background_work.h"

#include "engine/core/frame_loop.h"

namespace VostDigital {

BackgroundWork::BackgroundWork() {
  Service<FrameLoop>().On(FrameLoop::Phase::Begin, [this] { HandBack(); });
}

BackgroundWork::~BackgroundWork() { pool_.waitForDone(); }

void BackgroundWork::Start(std::function<void()> work, std::function<void()> ended) {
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

void BackgroundWork::HandBack() {
  std::vector<std::function<void()>> ended;
  {
    const std::lock_guard lock(mutex_);
    ended.swap(ended_);
  }
  pending_ -= static_cast<int>(ended.size());
  for (const auto& call : ended) call();
}

}  // namespace VostDigital
