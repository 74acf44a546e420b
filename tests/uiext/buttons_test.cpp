/*
 * Plays clicks, swipes, holds and keys against the button components and checks which events they
 * report, and in which order. A scene's events write words to the log, and Said returns those
 * since its last call. Advance and Settle move the stepped time on which long presses, repeats and
 * glides depend.
 */
#include "engine/graphics/image.h"
#include "uiext/buttons/drag_button.h"
#include "uiext/buttons/repeat_button.h"
#include "uiext/buttons/state_button.h"
#include "uiext/buttons/toggle_button.h"
#include "uiext/ui_library_test.h"

namespace VostDigital::Libs::UIExtensions {
namespace {

using ButtonsTest = UiLibraryTest;

TEST_F(ButtonsTest, AGroupKeepsOneOnAndReportsEachChangeOnce) {
  Show(R"(
  - {name: Group, ToggleButtonGroup: {allowSwitchOff: false, OnStateChanged: {Log.DebugLog: group}}}
  - name: A
    rect: {anchors: left, size: 50}
    Image: {}
    ToggleButton: {isOn: true, toggleGroup: Group, graphic: self, colorBlock: {pressedColor: red},
                   OnValueChanged: {Log.DebugLog: a}, OnButtonTurnedOff: {Log.DebugLog: a-off}}
  - name: B
    rect: {anchors: right, size: 50}
    Image: {}
    ToggleButton: {toggleGroup: Group, toggleTransition: ObjectSwap, pressedGraphic: Mark,
                   OnValueChanged: {Log.DebugLog: b}, OnButtonTurnedOn: {Log.DebugLog: b-on}}
    children: [{name: Mark}]
)");
  EXPECT_EQ(Find<Image>("A").color(), Color::Red());
  EXPECT_FALSE(Find("Mark").activeSelf());
  // A is on and the group allows no empty choice, so a click on it changes nothing.
  Click("A");
  Click("B", By::RightButton);
  EXPECT_EQ(Said(), "");

  Tap("B");
  EXPECT_EQ(Said(), "a a-off b group b-on");
  EXPECT_EQ(Find<Image>("A").color(), Color::White());
  EXPECT_TRUE(Find("Mark").activeSelf());

  // A and the group stay quiet about this change, but B still reports that it went off.
  Find<ToggleButton>("A").SetState(true, true);
  EXPECT_EQ(Said(), "b");
  // This turns A off although the group lets no click do so.
  Find<ToggleButtonGroup>("Group").SetAllTogglesOff();
  EXPECT_EQ(Said(), "a group a-off");
  // B was tapped last and has the focus. The first press turns it on, and the second cannot turn
  // it off.
  PressKey(Key::Space);
  PressKey(Key::Space);
  EXPECT_EQ(Said(), "b group b-on");
}

TEST_F(ButtonsTest, AStateButtonReportsItsStateAndStepsWithinItsCount) {
  Show(R"(
  - name: State
    Image: {}
    StateButton: {initialState: 2, OnClickState2: {Log.DebugLog: click2}, OnExitState2: {Log.DebugLog: exit2},
                  OnActiveChangedState2: {Log.DebugLog: active2}, OnEnterState3: {Log.DebugLog: enter3},
                  OnActiveChangedState3: {Log.DebugLog: active3}, OnStateChanged: {Log.DebugLog: changed}}
)");
  auto& button = Find<StateButton>("State");
  // The click leaves the state at 2, as the exit from 2 on the next increment shows.
  Click("State");
  EXPECT_EQ(Said(), "active2 changed click2");
  button.IncrementState();
  EXPECT_EQ(Said(), "exit2 active2 enter3 active3 changed");

  struct Case {
    int count, from, step;
    bool loop;
    int to;
  };
  for (const Case c :
       {Case{3, 3, 1, false, 3}, Case{3, 1, -1, false, 1}, Case{3, 3, 1, true, 1},
        Case{3, 1, -1, true, 3}, Case{12, 11, 1, true, 12}, Case{0, 2, 1, true, 2}}) {
    // With a count of 12 each starting state is in range; the case's own count follows. From 3 of
    // 3 a step stays at 3, or goes to 1 when looping, and a count of 0 leaves the state alone.
    button.stateCount = 12;
    button.SetState(c.from);
    button.stateCount = c.count;
    button.loopStatesOnIncrement = c.loop;
    c.step > 0 ? button.IncrementState() : button.DecrementState();
    EXPECT_EQ(button.currentState(), c.to);
  }
}

TEST_F(ButtonsTest, ASwipeIsLongAndQuickEnoughOrNothing) {
  screen().dotsPerInch = 160;
  Show(R"(
  - name: Pad
    Image: {}
    SwipeButton: {OnClick: {Log.DebugLog: click}, OnSwipeUp: {Log.DebugLog: up}, OnSwipeDown: {Log.DebugLog: down},
                  OnSwipeLeft: {Log.DebugLog: left}, OnSwipeRight: {Log.DebugLog: right}}
)");
  // Travel counts from (200, 200) and not from the press 20 pixels further left, where (-50, 50)
  // would be (-30, 50) and go up. An exact diagonal counts as sideways. A travel of 30 is too
  // short and 33 is enough; a pause of 0.5 s is too long and 0.4 s is not.
  const std::tuple<Vector2, double, std::string> cases[] = {
      {{0, 33}, 0, "up"},      {{5, -90}, 0, "down"}, {{-50, 50}, 0, "left"},
      {{90, 0}, 0.4, "right"}, {{90, 0}, 0.5, ""},    {{30, 0}, 0, ""},
  };
  for (const auto& [travel, pause, said] : cases) {
    Press(Vector2{180, 200}, By::Touch);
    MoveTo(Vector2{200, 200}, By::Touch);
    Advance(pause);
    MoveTo(Vector2{200, 200} + travel, By::Touch);
    Release(By::Touch);
    EXPECT_EQ(Said(), said);
  }
  Click("Pad");
  EXPECT_EQ(Said(), "click");
}

TEST_F(ButtonsTest, ALongPressIsNeverAlsoAClick) {
  Show(R"(
  - name: Pad
    rect: {anchors: center, size: 100}
    Image: {}
    LongPressButton: {OnClick: {Log.DebugLog: click}, OnLongPress: {Log.DebugLog: long}}
)");
  for (const auto& [held, said] : {std::pair{0.9, "click"}, std::pair{1.1, "long"}}) {
    Press("Pad", By::Touch);
    Advance(held);
    Release(By::Touch);
    // The wait would bring out a long press that is still pending after the release.
    Advance(2);
    EXPECT_EQ(Said(), said);
  }
  Press("Pad");
  MoveTo(Vector2{10, 10});
  Advance(2);
  Release();
  EXPECT_EQ(Said(), "");
}

TEST_F(ButtonsTest, ARepeatButtonRepeatsOnlyWhileItIsHeld) {
  Show(R"(
  - name: Pad
    rect: {anchors: center, size: 100}
    Image: {}
    RepeatButton: {repeatInterval: 250, OnBeginPress: {Log.DebugLog: begin}, OnPress: {Log.DebugLog: press},
                   OnEndPress: {Log.DebugLog: end}}
)");
  Press("Pad");
  // Presses come at once, at 0.25 s and at 0.5 s. Leaving the pad then ends the hold.
  Advance(0.6);
  MoveTo(Vector2{10, 10});
  Advance(1);
  EXPECT_EQ(Said(), "begin press press press end");
  // Coming back with the mouse button still down starts a new hold.
  MoveTo("Pad");
  Release();
  Settle();
  EXPECT_EQ(Said(), "begin press end");

  Press("Pad", By::Touch);
  Find<RepeatButton>("Pad").setNotInteractable(true);
  Advance(1);
  Release(By::Touch);
  EXPECT_EQ(Said(), "begin press end");
}

TEST_F(ButtonsTest, AKnobGlidesOnOrHomeAlongOneAxis) {
  Show(R"(
  - VerticalLayoutGroup: {padding: 100}
    children:
      - LayoutElement: {height: 100}
        children:
          - name: Knob
            rect: {anchors: left, size: 100}
            Image: {}
            DragButton: {allowLeft: false, allowUp: true, OnClick: {Log.DebugLog: click},
                         OnDragRight: {Log.DebugLog: right}, OnDragUp: {Log.DebugLog: up}}
)");
  const Vector2 home = Find("Knob").position();
  // Each case holds the travel, the resting place relative to home, and the event. The longer part
  // of the travel picks the axis: (90, 70) ends 100 to the right, (70, 90) ends 100 up. A travel
  // of 55 is too short and glides home, and 2 is still a click.
  const std::tuple<Vector2, Vector2, std::string> cases[] = {
      {{55, 0}, {0, 0}, ""},      {{-100, 0}, {0, 0}, ""}, {{90, 70}, {100, 0}, "right"},
      {{70, 90}, {0, 100}, "up"}, {{0, -30}, {0, 0}, ""},  {{2, 0}, {0, 0}, "click"},
  };
  for (const auto& [travel, rest, said] : cases) {
    Drag("Knob", travel, By::Touch);
    Settle();
    EXPECT_EQ(Find("Knob").position() - home, rest);
    EXPECT_EQ(Said(), said);
  }
}

}  // namespace
}  // namespace VostDigital::Libs::UIExtensions
