/*
 * Plays mouse, touch, wheel and key gestures against the controls and checks what they report and
 * where things end up. ControlsTest works on the StandardControls scene; ScrollTest builds a small
 * view of its own with round numbers, so that distances can be worked out by hand. Both gather
 * reported values in lists, which shows missing, repeated and misordered events as well as wrong
 * results. World y grows upwards here, so a negative y drag moves down.
 */
#include "engine/controls/button.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/scroll_rect.h"
#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "engine/core/frame_loop.h"
#include "engine/input/event_system.h"
#include "support/engine_test.h"

namespace VostDigital {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

class ControlsTest : public EngineTest {
 protected:
  ControlsTest() {
    Service<SceneManager>().LoadScene("StandardControls");
    Settle();
  }

  // Collects what an event reports from now on. The listener and the caller share one list, so the
  // caller sees later values and neither depends on how long the other lives.
  template <class T>
  static std::shared_ptr<std::vector<T>> Record(Event<T>& event) {
    auto values = std::make_shared<std::vector<T>>();
    event.AddListener(nullptr, [values](T value) { values->push_back(value); });
    return values;
  }
};

TEST_F(ControlsTest, AToggleFlipsByEveryMeansAndDrivesWhatItIsWiredTo) {
  // The toggle starts on, hence false first. Space needs no target, as it goes to the control that
  // the pointer has just used.
  const auto values = Record(Find<Toggle>("Unlock").onValueChanged);
  Click("Unlock");
  Tap("Unlock");
  PressKey(Key::Space);
  Settle();
  EXPECT_THAT(*values, ElementsAre(false, true, false));
  // Switched off, its mark is transparent and the button wired to it cannot be used.
  EXPECT_EQ(Find<Graphic>("Box/Mark").tint().a, 0);
  EXPECT_FALSE(Find<Button>("Send").interactable());
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndTheArrowsInWholeSteps) {
  auto& slider = Find<Slider>("Level");
  slider.wholeNumbers = true;
  slider.setMaxValue(10);
  const auto values = Record(slider.onValueChanged);
  const Rect track = Find("Track").worldRect();

  // On a range up to 10, 0.72 of the track is 7.2, rounded to 7; the fill shows the rounded value,
  // not the pointer's place.
  Tap(track.PointAt({0.72f, 0.5f}));
  EXPECT_NEAR(Find("Fill").size().x, track.width * 0.7f, 0.01);
  PressKey(Key::Left);
  // Taken at its edge, the knob does not jump.
  Press(Spot("Knob").position + Vector2{11, 0});
  // The knob was taken 11 off its middle and keeps that distance, so the pointer at 24 puts it 13
  // right of the centre, where the nearest step is 5. Being 200 off the track sideways makes no
  // difference.
  MoveTo(track.center() + Vector2{24, 200});
  // Far beyond the end the value stops at 10. The Right key that follows changes nothing and so
  // reports nothing.
  MoveTo(track.max() + Vector2{500, 0});
  Release();
  PressKey(Key::Right);
  EXPECT_THAT(*values, ElementsAre(7, 6, 5, 10));

  slider.direction = Slider::Direction::RightToLeft;
  // Counted from the right, 0.2 from the left edge is 0.8 of the range, so 8.
  Click(track.PointAt({0.2f, 0.5f}));
  EXPECT_EQ(slider.value(), 8);
  slider.setInteractable(false);
  Click("Track");
  EXPECT_EQ(slider.value(), 8);
  // Code may still set a slider that the user cannot move, and a NaN becomes 0 instead of being
  // kept.
  slider.setValue(std::nanf(""));
  EXPECT_EQ(slider.value(), 0);
}

TEST_F(ControlsTest, ADropdownOffersALongListToPointerAndKeys) {
  auto& dropdown = Find<Dropdown>("Subject");
  std::vector<DropdownOption> more(232, {"(XX) More"});
  more.back().text = "Ética";
  dropdown.AddOptions(more);
  const auto values = Record(dropdown.onValueChanged);

  Click("Subject");
  Tap("Item 200");
  EXPECT_FALSE(dropdown.isExpanded());
  EXPECT_EQ(Find<Text>("Caption").text(), "(XX) More");

  PressKey(Key::Enter);
  // The list opens with the chosen item already in view, however far down it is.
  EXPECT_TRUE(Find("Dropdown List").ContainsWorldPoint(Spot("Item 200").position));
  Type("e");
  PressKey(Key::Up);
  PressKey(Key::Enter);
  EXPECT_THAT(*values, ElementsAre(200, 239));

  // Neither way of closing it reaches what lies behind.
  Click("Subject");
  // The list uses up the Escape that closes it, so nobody else sees the key go down.
  PressKey(Key::Escape);
  EXPECT_FALSE(dropdown.isExpanded() || Service<EventSystem>().WentDown(Key::Escape));
  Click("Subject");
  // A click beside the open list only closes it: the field under the pointer does not take the
  // focus, which stays with the dropdown.
  Click("Name");
  EXPECT_FALSE(dropdown.isExpanded());
  EXPECT_EQ(Service<EventSystem>().selected(), &Find("Subject"));
  EXPECT_EQ(values->size(), 2);
}

TEST_F(ControlsTest, ADropdownListStaysOnScreenAndGoesWithItsControl) {
  Service<Stage>().Resize({412, 450});
  Step();
  Click("Subject");
  const Rect list = Find("Dropdown List").worldRect();
  // The list opens above its control, and its upper edge stays within the stage's height of 450.
  EXPECT_GT(list.y, Find("Subject").worldRect().max().y);
  EXPECT_LE(list.max().y, 450);

  Find("Subject").SetActive(false);
  Step();
  // Find throws when there is no such object. Both the blocker and the list's hold on the focus
  // must go, or the page would stay out of reach.
  EXPECT_THROW(Find("Blocker"), std::invalid_argument);
  EXPECT_EQ(FocusScope::Frontmost(), nullptr);
}

TEST_F(ControlsTest, TheWheelPassesOverWhatHasNothingToScroll) {
  Service<Stage>().Resize({412, 500});
  // Without this text the reading area has nothing left to scroll, so the wheel must reach the
  // page around it.
  Find("Content/Body").SetActive(false);
  auto& page = Find<ScrollRect>("Page");
  for (const char* under : {"Essay", "Reading"}) {
    ScrollIntoView(Find(under));
    const float before = page.verticalNormalizedPosition();
    // Position 1 is the top and a negative turn goes down. Turning away from the nearer end makes
    // sure that the page has room to move.
    Wheel(under, before > 0.5f ? -1 : 1);
    EXPECT_NE(page.verticalNormalizedPosition(), before) << under;
  }
}

class ScrollTest : public EngineTest {
 protected:
  // A view of 200 onto 1200 units, at twice the size.
  ScrollTest() {
    LoadScene(R"(
- name: Screen
  Canvas: {}
  CanvasScaler: {scaleFactor: 2}
  children:
    - name: View
      rect: {anchors: center, size: 200}
      Image: {}
      Mask: {}
      ScrollRect: {content: Content, verticalScrollbar: Bar}
      children:
        - name: Content
          rect: {anchors: top-edge, size: [0, 1200]}
          children:
            - {name: First, rect: {anchors: top, size: 150}, Image: {}, Button: {}}
            - {name: Last, rect: {anchors: bottom, size: 150}, Image: {}, Button: {}}
        - {name: Bar, use: plain/scrollbar}
)");
    // Counts clicks, so that the tests can tell drags and stopping taps from real ones.
    Find<Button>("First").onClick.AddListener(nullptr, [this] { ++clicks_; });
  }

  static ScrollRect& view() { return Find<ScrollRect>("View"); }
  // Units from the top: 0 at the start, 1000 at the end, since 1200 units pass through a view of
  // 200.
  static float scrolled() { return Find("Content").anchoredPosition().y; }
  // Moves the finger over four frames and lets go without a pause, so that the content keeps its
  // speed.
  void Fling(float pixelsAFrame) {
    Press("View", By::Touch);
    for (int i = 1; i <= 4; ++i)
      MoveTo(Spot("View").position + Vector2{0, pixelsAFrame * i}, By::Touch);
    Release(By::Touch);
  }

  int clicks_ = 0;
};

TEST_F(ScrollTest, EveryMeansMovesTheContentAndTheBarAlike) {
  // Pixels are halved by the scale, so a drag of 100 moves 50 units. Two notches of the wheel make
  // 144, hence 72 each, and a page is 180 of the 200 in view. The arrow key must follow the drag
  // of the handle, which leaves the keys with the bar.
  const std::tuple<const char*, std::function<void()>, float> cases[] = {
      {"mouse", [&] { Drag("First", {30, 100}); }, 50},
      {"touch", [&] { Drag("First", {0, 100}, By::Touch); }, 50},
      {"wheel", [&] { Wheel("First", -2); }, 144},
      {"wheel past the end", [&] { Wheel("First", 3); }, 0},
      {"page key", [&] { PressKey(Key::PageDown); }, 180},
      {"bar", [&] { Drag("Handle", {0, -160}); }, 500},
      {"bar's arrow key", [&] { PressKey(Key::Down); }, 100},
      {"focus", [&] { PressKey(Key::Tab, true); }, 1000},
  };
  for (const auto& [name, act, distance] : cases) {
    view().setVerticalNormalizedPosition(1);
    Step();
    act();
    Settle();
    EXPECT_NEAR(scrolled(), distance, 0.1) << name;
    // The bar runs the other way from the distance: 144 units down leave it at 0.856.
    EXPECT_NEAR(Find<Scrollbar>("Bar").value(), 1 - distance / 1000, 0.001) << name;
    // The mouse case also drags 30 sideways, which must not move the content.
    EXPECT_EQ(Find("Content").anchoredPosition().x, 0) << name;
  }
  EXPECT_EQ(clicks_, 0);
}

TEST_F(ScrollTest, FlungContentGlidesBouncesAndComesToRest) {
  Fling(20);
  Settle();
  // 40 by the finger, then 400 units a second dying away.
  EXPECT_THAT(scrolled(), FloatNear(240, 10));

  // The finger takes 80 off the 240 or so. At twice the earlier speed the glide would cover about
  // 400, more than is left, so the content runs past the top and springs back.
  Fling(-40);
  EXPECT_TRUE(AdvanceUntil([] { return scrolled() < -1; }, 2));
  Settle();
  EXPECT_THAT(scrolled(), FloatNear(0, 0.02));
  // At rest no further frame is asked for; otherwise the loop would go on drawing a still page.
  EXPECT_EQ(Service<FrameLoop>().nextFrameDue(), std::nullopt);

  // No settling here: the tap has to land while the content is still gliding.
  Fling(20);
  Tap(Spot("View").position + Vector2{0, 150});
  EXPECT_EQ(view().velocity(), Vector2{});
  EXPECT_EQ(clicks_, 0) << "The tap that stops the list is no click.";
}

TEST_F(ScrollTest, OnlyElasticContentStretches) {
  for (const auto type : {ScrollRect::MovementType::Elastic, ScrollRect::MovementType::Clamped}) {
    view().movementType = type;
    Press("View");
    MoveTo(Spot("View").position - Vector2{0, 100});
    // The pull is 50 units past the top. Elastic content yields only 20 of them, clamped content
    // none.
    EXPECT_NEAR(scrolled(), type == ScrollRect::MovementType::Elastic ? -20 : 0, 0.1);
    Release();
    Settle();
    EXPECT_NEAR(scrolled(), 0, 0.02);
  }
}

TEST_F(ScrollTest, ContentThatShrinksComesBackIntoViewAndHidesTheBar) {
  std::vector<float> reported;
  view().onValueChanged.AddListener(nullptr, [&](Vector2 at) { reported.push_back(at.y); });
  // A list that has not moved reports nothing, not even its first position.
  Step();
  EXPECT_THAT(reported, IsEmpty());
  view().setVerticalNormalizedPosition(0.25f);
  Step();
  // The content is now shorter than the view of 200, so there is nothing to scroll: the position
  // becomes 0 and the content returns to the top.
  Find("Content").SetSize(Axis::Vertical, 120);
  Step();
  EXPECT_THAT(reported, ElementsAre(0.25f, 0));
  EXPECT_EQ(scrolled(), 0);
  EXPECT_FALSE(Find("Bar").activeSelf());
}

}  // namespace
}  // namespace VostDigital
