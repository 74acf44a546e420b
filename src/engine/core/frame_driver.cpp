/*
 * Runs the frame loop from a single-shot timer, which is set again after each frame and whenever
 * the loop wakes. At rest no frame is due and the timer is not started.
 */
#include "engine/core/frame_driver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"

namespace VostDigital {

FrameDriver::FrameDriver() {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.callOnTimeout([this] { RunFrame(); });
  Service<FrameLoop>().onWake = [this] { Schedule(); };
  Schedule();
}

FrameDriver::~FrameDriver() { Service<FrameLoop>().onWake = nullptr; }

void FrameDriver::RunFrame() {
  // Taken before the frame runs, so the 16 ms count from start to start.
  earliest_ = Clock::Current().Uptime() + TimeSpan::FromMilliseconds(16);
  Service<FrameLoop>().RunFrame();
  Schedule();
}

void FrameDriver::Schedule() {
  const auto due = Service<FrameLoop>().nextFrameDue();
  if (!due) return;
  // Qt counts milliseconds in an int. A frame too early does no harm.
  const TimeSpan wait = std::clamp(std::max(*due, earliest_) - Clock::Current().Uptime(),
                                   TimeSpan{}, TimeSpan::FromDays(1));
  // Rounded up: 0.4 ms waits 1 ms rather than firing early. Starting again replaces a pending
  // timeout.
  timer_.start(static_cast<int>(std::ceil(wait.totalMilliseconds())));
}

}  // namespace VostDigital
