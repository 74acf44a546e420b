#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/values/time_span.h"

namespace VostDigital {

// Runs frames, and knows when the next one is needed. At rest none is.
//
// A frame is asked for by input, a posted job, a wait that is due, or RequestFrame, and one in
// which a routine or a job ran is followed by another, so that conditions see its effects. Updates
// and conditions are polled in every frame that runs but keep none running, unless they read the
// time: whatever depends on the clock is polled again in the next frame.
class FrameLoop {
 public:
  // Start, Destroy and Layout come more than once in a frame, so that nothing is drawn half made.
  enum class Phase {
    Begin,
    Input,
    Load,
    Start,
    Update,
    Waits,
    LateUpdate,
    Layout,
    EndOfFrame,
    Destroy,
    Draw,
    Shutdown,  // Once, when the runtime ends.
  };

  // While one lives, reading the time asks for another frame.
  class Polling {
   public:
    Polling();
    ~Polling();
    Polling(const Polling&) = delete;
    Polling& operator=(const Polling&) = delete;
  };

  // For the engine's own services, which live as long as frames run.
  void On(Phase phase, std::function<void()> step);

  // Runs `job` early in the next frame. It is the way into the frame loop from Qt's event loop.
  void Post(std::function<void()> job);
  void RequestFrame() { RequestFrameAt({}); }
  // Holds until the next frame starts.
  void RequestFrameAt(TimeSpan uptime);
  void NoteTimeRead();
  bool isInFrame() const { return inFrame_; }

  // For whoever drives the loop: the clock's uptime at which to call RunFrame, none at rest.
  std::optional<TimeSpan> nextFrameDue() const { return due_; }
  // Called between frames when nextFrameDue moves closer.
  std::function<void()> onWake;
  void RunFrame();
  void Shutdown();

 private:
  friend struct Time;

  void Run(Phase phase);

  std::array<std::vector<std::function<void()>>, static_cast<int>(Phase::Shutdown) + 1> steps_;
  std::vector<std::function<void()>> posted_;
  std::optional<TimeSpan> due_, firstFrameStart_;
  TimeSpan frameStart_, delta_;
  std::int64_t frameCount_ = 0;
  int pollingDepth_ = 0;
  bool inFrame_ = false, rested_ = true;
};

struct Time {
  // Seconds from the start of the first frame to the start of this one.
  static double time();
  // Seconds since the frame before. Time spent at rest does not count.
  static float deltaTime();
  static std::int64_t frameCount();
};

}  // namespace VostDigital
