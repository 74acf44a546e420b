/*
 * Finds out who gets a drag when draggable things lie on a page that scrolls: the inner object,
 * the page or both. ShowPage builds the page around the given items, and Moved drags one of them
 * and tells which of the two changed place. The direction of the travel mostly decides, so the
 * cases differ in how steep it is.
 */
#include "engine/controls/input_field.h"
#include "engine/input/event_system.h"
#include "uiext/controls/improved_scroll_rect.h"
#include "uiext/drag/drag_threshold_calibrator.h"
#include "uiext/drag/drop_panel_behaviour.h"
#include "uiext/ui_library_test.h"

namespace VostDigital::Libs::UIExtensions {
namespace {

class DraggingTest : public UiLibraryTest {
 protected:
  // `items` is a flow list of what lies on a page that scrolls up and down.
  void ShowPage(const std::string& items) {
    Show(R"(
  - name: View
    Image: {}
    ImprovedScrollRect: {content: Page, horizontal: false}
    children: [{name: Page, rect: {anchors: middle-row, size: [0, 2000]}, children: )" +
         items + "}]");
  }

  // Which of the two objects a drag that starts on the first one moves.
  std::pair<bool, bool> Moved(const std::string& inner, Vector2 travel) {
    const Vector2 own = Find(inner).anchoredPosition(), page = Find("Page").anchoredPosition();
    Drag(inner, travel, By::Touch);
    // Places are compared at rest, so an object that goes back to where it was counts as not
    // moved.
    Settle();
    return {Find(inner).anchoredPosition() != own, Find("Page").anchoredPosition() != page};
  }
};

TEST_F(DraggingTest, ACarouselLeavesDragsAcrossItsAxisToThePage) {
  ShowPage(R"([{name: Carousel, rect: {anchors: center, size: 300}, Image: {},
                ImprovedScrollRect: {content: Strip, vertical: false},
                children: [{name: Strip, rect: {size: [2000, 0]}}]}])");
  // 40 up outweighs 20 across, so the page scrolls. At 40 each the carousel keeps the drag.
  EXPECT_EQ(Moved("Strip", {20, 40}), std::pair(false, true));
  EXPECT_EQ(Moved("Strip", {-40, -40}), std::pair(true, false));
  // From here on a drag that the carousel takes moves the page as well.
  Find<ImprovedScrollRect>("Carousel").additiveToParent = true;
  EXPECT_EQ(Moved("Strip", {40, -60}), std::pair(true, true));
}

TEST_F(DraggingTest, ADragOnAFieldScrollsAndOnlyATapEdits) {
  // Two arrangements must behave alike: a field that passes its drags on, and a plain one with a
  // helper that names the view to scroll.
  for (const std::string components :
       {"ImprovedInputField: {textComponent: Text, forwardDragToParentScroll: true}",
        "InputField: {textComponent: Text}, AllowInputScroll: {MainScroll: View}"}) {
    ShowPage("[{name: Field, rect: {anchors: center, size: [200, 48]}, Image: {}, " + components +
             ", children: [{name: Text, Text: {}}]}]");
    auto& field = Find<InputField>("Field");
    EXPECT_EQ(Moved("Field", {0, 60}), std::pair(false, true));
    EXPECT_FALSE(field.isFocused());

    Tap("Field");
    Type("hi");
    EXPECT_EQ(field.text(), "hi");
    // A tap outside the field ends the editing.
    Tap(Vector2{10, 10});
    EXPECT_FALSE(field.isFocused());
  }
}

TEST_F(DraggingTest, APanelIsDroppedOrGoesBack) {
  ShowPage(R"([
    {name: Panel, rect: {anchors: center, size: 40, position: [-100, 0]}, Image: {}, CanvasGroup: {},
     DragPanelBehaviour: {OnDragBegin: {Log.DebugLog: begin}, OnDragEnd: {Log.DebugLog: end},
                          OnDragDrop: {Log.DebugLog: drop}, OnDragCancel: {Log.DebugLog: cancel}}},
    {name: Other, rect: {anchors: center, size: 40, position: [0, 0]}, Image: {}, CanvasGroup: {},
     DragPanelBehaviour: {OnDragCancel: {Log.DebugLog: refused}}},
    {name: Basket, rect: {anchors: center, size: 80, position: [100, 0]},
     DropPanelBehaviour: {allowSingleDrop: true, centerOnDrop: true, OnItemDrop: {Log.DebugLog: item}}},
    {name: Loose, rect: {anchors: center, size: 40, position: [0, 100]}, Image: {},
     DragPanelBehaviour: {OnDragBegin: {Log.DebugLog: loose}}}])");
  // Without a canvas group it cannot be carried, and leaves every gesture to the page.
  EXPECT_EQ(Moved("Loose", {-100, -30}), std::pair(false, true));
  EXPECT_EQ(Said(), "");

  // 14 across to 100 along still scrolls the page, while 27 to 100 picks up the panel. Let go over
  // no basket, it returns to its position and to its order among its siblings.
  EXPECT_EQ(Moved("Panel", {14, 100}), std::pair(false, true));
  EXPECT_EQ(Said(), "");
  EXPECT_EQ(Moved("Panel", {-27, -100}), std::pair(false, false));
  EXPECT_EQ(Said(), "begin end cancel");
  EXPECT_EQ(Find("Panel").siblingIndex(), 0);

  // From -100 the panel gets to 120, inside the basket that spans 60 to 140, and is then centred.
  // The basket's event comes before the panel's end and drop.
  Drag("Panel", {220, 10});
  EXPECT_EQ(Said(), "begin item end drop");
  EXPECT_EQ(Find("Basket/Panel").position(), Find("Basket").position());
  EXPECT_EQ(Find("Panel").localScale(), (Vector2{0.75f, 0.75f}));
  // The basket takes a single panel and is full, so this one goes back.
  EXPECT_EQ(Moved("Other", {100, 0}), std::pair(false, false));
  EXPECT_EQ(Said(), "refused");

  Find<DragPanelBehaviour>("Panel").ResetPositionToStart();
  EXPECT_EQ(Find("Page/Panel").anchoredPosition(), (Vector2{-100, 0}));
}

TEST_F(DraggingTest, ASourceLeavesACopyOfItself) {
  ShowPage(R"([{name: Tray, rect: {anchors: center, size: 40}, children: [
                 {name: Source, Image: {}, CanvasGroup: {}, DragPanelBehaviour: {duplicate: true}}]},
               {name: Basket, rect: {anchors: center, size: 80, position: [100, 0]}, DropPanelBehaviour: {}}])");
  // The first drag misses the basket, which spans 60 to 140, and leaves nothing behind. The other
  // two land in it, and the tray has its one source again after each.
  for (const float travel : {-100.0f, 100.0f, 120.0f}) Drag("Tray/Source", {travel, 0});
  EXPECT_EQ(Find("Tray").children().size(), 1);
  EXPECT_EQ(Find("Tray/Source").worldRect(), Find("Tray").worldRect());
  EXPECT_EQ(Find("Basket").children().size(), 2);
  EXPECT_EQ(Find("Log").children().size(), 1);
  // A dropped copy makes no further copies when it is dragged.
  EXPECT_FALSE(Find<DragPanelBehaviour>("Basket/Source").duplicate);
}

TEST_F(DraggingTest, TheThresholdIsALengthOnTheGlass) {
  screen().dotsPerInch = 420;
  Show("  - {name: Input, EventSystemSettings: {}, DragThresholdCalibrator: {}}");
  // 41 pixels at 420 to the inch are just under a tenth of an inch.
  EXPECT_EQ(Service<EventSystem>().pixelDragThreshold, 41);

  // Without a pixel density no length can be turned into pixels, so the old threshold stays and a
  // warning is logged.
  screen().dotsPerInch = 0;
  Find<DragThresholdCalibrator>("Input").SetDragThreshold(1);
  EXPECT_EQ(Service<EventSystem>().pixelDragThreshold, 41);
  EXPECT_THAT(TakeLog(LogLevel::Warning),
              testing::ElementsAre("Could not calibrate the EventSystem drag threshold."));
}

}  // namespace
}  // namespace VostDigital::Libs::UIExtensions
