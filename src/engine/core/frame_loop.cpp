#include "engine/core/frame_loop.h"

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace VostDigital {

FrameLoop::Polling::Polling() { ++Service<FrameLoop>().pollingDepth_; }
FrameLoop::Polling::~Polling() { --Service<FrameLoop>().pollingDepth_; }

void FrameLoop::On(Phase phase, std::function<void()> step) {
  steps_[static_cast<int>(phase)].push_back(std::move(step));
}

void FrameLoop::Post(std::function<void()> job) {
  posted_.push_back(std::move(job));
  RequestFrame();
}

void FrameLoop::RequestFrameAt(TimeSpan uptime) {
  if (due_ && *due_ <= uptime) return;
  due_ = uptime;
  if (!inFrame_ && onWake) onWake();
}

void FrameLoop::NoteTimeRead() {
  if (pollingDepth_ > 0) RequestFrame();
}

void FrameLoop::RunFrame() {
  // Qt may spin its event loop from inside a call that a frame makes.
  if (std::exchange(inFrame_, true)) return;

  constexpr TimeSpan kStepAfterRest{TimeSpan::kTicksPerSecond / 60};
  const TimeSpan now = Clock::Current().Uptime();
  if (!firstFrameStart_) firstFrameStart_ = frameStart_ = now;
  delta_ = rested_ ? std::min(now - frameStart_, kStepAfterRest) : now - frameStart_;
  frameStart_ = now;
  ++frameCount_;
  due_.reset();

  using enum Phase;
  Run(Begin);
  for (const auto& job : std::exchange(posted_, {})) {
    Log::Guard(job);
    RequestFrame();
  }
  // What was destroyed goes before the end of the frame, so that none of its routines sees it.
  for (Phase phase : {Input, Load, Start, Update, Waits, Start, LateUpdate, Layout, Destroy,
                      EndOfFrame, Start, Destroy, Layout, Draw}) {
    Run(phase);
  }

  rested_ = !due_ || *due_ > now;
  inFrame_ = false;
}

void FrameLoop::Shutdown() {
  onWake = nullptr;
  Run(Phase::Shutdown);
  posted_.clear();
}

void FrameLoop::Run(Phase phase) {
  // By index and by copy: a step may bring a service to life, which adds steps of its own.
  const auto& steps = steps_[static_cast<int>(phase)];
  for (std::size_t i = 0; i < steps.size(); ++i) Log::Guard(std::function(steps[i]));
}

double Time::time() {
  auto& loop = Service<FrameLoop>();
  loop.NoteTimeRead();
  return (loop.frameStart_ - loop.firstFrameStart_.value_or(TimeSpan{})).totalSeconds();
}

float Time::deltaTime() {
  auto& loop = Service<FrameLoop>();
  loop.NoteTimeRead();
  return static_cast<float>(loop.delta_.totalSeconds());
}

std::int64_t Time::frameCount() { return Service<FrameLoop>().frameCount_; }

}  // namespace VostDigital
