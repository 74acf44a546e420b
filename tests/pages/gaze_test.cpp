/*
 * Lets time pass with the gaze resting on whatever lies in front, and reads the log for enter,
 * exit and click. A button is clicked once after a rest of more than 0.9 seconds, and staying on
 * it does not click again.
 */
#include "pages/input/gaze_input.h"
#include "support/device/device_test.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;
using GazeTest = DeviceTest;

TEST_F(GazeTest, ClicksOnceAfterRestingAndAgainOnlyAfterLeaving) {
  LoadScene(R"(
- name: Log
  Canvas: {}
  LifecycleEventsUtil: {}
  GazeInput: {OnAnyPointerEnter: {Log.DebugLog: enter}, OnAnyPointerExit: {Log.DebugLog: exit}}
  children:
    - {Image: {}, EventTrigger: {onPointerEnter: {Log.DebugLog: trigger}, onPointerClick: {Log.DebugLog: never}}}
    - {name: Button, Button: {onClick: {Log.DebugLog: click}}, children: [{Image: {}}]}
)");
  Advance(0.9);
  EXPECT_THAT(TakeLog(LogLevel::Message), ElementsAre("enter"));
  Advance(5);
  EXPECT_THAT(TakeLog(LogLevel::Message), ElementsAre("click", "exit"));

  Find("Button").SetActive(false);
  Advance(5);
  Find("Button").SetActive(true);
  Advance(0.5);
  Find<Selectable>("Button").setInteractable(false);
  Advance(5);
  // The picture is entered but not clicked, even after five seconds. The button, disabled after
  // half a second, is left without a click.
  EXPECT_THAT(TakeLog(LogLevel::Message), ElementsAre("trigger", "enter", "exit", "enter", "exit"));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
