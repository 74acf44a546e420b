#pragma once

#include <QTimer>

#include "engine/values/time_span.h"

namespace VostDigital {

// Runs the runtime's frames on Qt's event loop, when they are due and at most 60 times a second.
class FrameDriver {
 public:
  FrameDriver();
  ~FrameDriver();

 private:
  void RunFrame();
  void Schedule();

  QTimer timer_;
  TimeSpan earliest_;
};

}  // namespace VostDigital
