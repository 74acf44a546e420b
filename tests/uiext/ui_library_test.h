#pragma once

#include "engine/graphics/stage.h"
#include "support/device/device_test.h"

namespace VostDigital::Libs::UIExtensions {

// The scenes wire their events to "Log.DebugLog: word", and Said gives the words.
class UiLibraryTest : public DeviceTest {
 protected:
  // `children` is the YAML list of what lies on a canvas of 400 by 400.
  void Show(const std::string& children) {
    Service<Stage>().Resize({400, 400});
    LoadScene("- name: Log\n  Canvas: {}\n  LifecycleEventsUtil: {}\n  children:\n" + children);
    Settle();
  }

  std::string Said() { return fmt::to_string(fmt::join(TakeLog(LogLevel::Message), " ")); }
};

}  // namespace VostDigital::Libs::UIExtensions
