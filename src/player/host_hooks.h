#pragma once

#include <string>

#include <QSocketNotifier>

namespace VostDigital::TavioStudio {

// While it lives, each line "NAME ARGUMENT" of standard input calls that hook of the controller, in
// the next frame. Any other line is logged as an error. The end of the input ends nothing else.
class HostHooks {
 public:
  HostHooks();

 private:
  void Read();

  QSocketNotifier input_;
  std::string unfinishedLine_;
};

}  // namespace VostDigital::TavioStudio
