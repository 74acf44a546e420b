/*
 * Lays out small YAML scenes on a stage of known size and checks the resulting rectangles, then
 * the order of raycast hits and the runs of rich text. After a change to the stage or to an
 * object, a test calls Step() before it reads the new layout. World rectangles grow upwards in y,
 * so the top of the 600 high stage is y = 600.
 */
#include "engine/core/frame_loop.h"
#include "engine/graphics/internal/rich_text.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/text.h"
#include "support/engine_test.h"

namespace VostDigital {

// GoogleTest finds this by argument-dependent lookup, which would not see it inside the unnamed
// namespace below.
void PrintTo(const Rect& r, std::ostream* out) {
  *out << r.x << ' ' << r.y << ' ' << r.width << ' ' << r.height;
}

namespace {

using testing::ElementsAre;

class LayoutTest : public EngineTest {
 protected:
  LayoutTest() { Service<Stage>().Resize({400, 600}); }

  static std::vector<std::string> HitsAt(Vector2 point) {
    std::vector<std::string> names;
    for (const Graphic* hit : RaycastAll(point)) names.push_back(hit->name());
    return names;
  }
};

TEST_F(LayoutTest, ARowSharesOutItsRoom) {
  LoadScene(R"(
- Canvas: {}
  HorizontalLayoutGroup: {padding: 10, spacing: 10}
  children:
    - {name: Fixed, LayoutElement: {width: 40, height: 20}}
    - {name: Wide, LayoutElement: {preferredWidth: 200, flexibleWidth: 1, flexibleHeight: 1}}
    - {name: Free, rect: {anchors: top-left, size: 5}, LayoutElement: {ignoreLayout: true}}
    - {name: Last, LayoutElement: {minWidth: 20, preferredWidth: 60}}
)");
  // Padding and two gaps leave 360 of the 400 units. Fixed takes 40 and Last 60, so the flexible
  // Wide grows from 200 to 260.
  EXPECT_EQ(Find("Fixed").worldRect(), (Rect{10, 290, 40, 20}));
  EXPECT_EQ(Find("Wide").worldRect(), (Rect{60, 10, 260, 580}));
  EXPECT_EQ(Find("Free").worldRect(), (Rect{0, 595, 5, 5}));

  Service<Stage>().Resize({220, 600});
  Step();
  // Now 180 units are left, between 60 for all minimums and 300 for all preferred widths, so each
  // child gets half of its span: Wide, 0 to 200, gets 100 and Last, 20 to 60, gets 40.
  EXPECT_EQ(Find("Wide").size().x, 100);
  EXPECT_EQ(Find("Last").size().x, 40);

  Find("Wide").SetActive(false);
  Step();
  EXPECT_EQ(Find("Last").worldRect().x, 60);
}

TEST_F(LayoutTest, NestedContentGrowsWithItsTextInOneFrameAndComesToRest) {
  LoadScene(R"(
- Canvas: {}
  children:
    - name: Page
      rect: {anchors: top-edge}
      VerticalLayoutGroup: {maxContentWidth: 200}
      ContentSizeFitter: {verticalFit: PreferredSize}
      children:
        - HorizontalLayoutGroup: {}
          children:
            - {IconGlyph: {icon: home}}
            - {name: Label, Text: {text: Short, fontSize: 20, lineSpacing: 1.5}}
        - name: Grid
          GridLayoutGroup: {cellSize: [80, 50], spacing: 10, stretchCells: true}
          children: [{}, {name: Second}, {name: Third}]
)");
  // One line of text is 20 * 1.5 = 30 high and the grid has two rows, 50 + 10 + 50. The content,
  // 200 wide, is centred from x = 100 and fits two columns, stretched to (200 - 10) / 2 = 95.
  EXPECT_EQ(Find("Page").size().y, 30 + 110);
  EXPECT_EQ(Find("Second").worldRect(), (Rect{205, 520, 95, 50}));
  EXPECT_EQ(Find("Third").worldRect(), (Rect{100, 460, 95, 50}));

  Find<Text>("Label").setText("Understanding interdependent photosynthesis");
  Step();
  EXPECT_EQ(Find("Page").size().y, 90 + 110);
  Find<Text>("Label").setMaxLines(2);
  Step();
  EXPECT_EQ(Find("Page").size().y, 60 + 110);
  Step();
  EXPECT_FALSE(Service<FrameLoop>().nextFrameDue());
}

TEST_F(LayoutTest, AScalerAndAnAspectFitterFollowTheWindow) {
  LoadScene(R"(
- Canvas: {}
  CanvasScaler: {uiScaleMode: ScaleWithScreenSize, referenceResolution: [200, 100]}
  children: [{name: Picture, AspectRatioFitter: {aspectMode: FitInParent, aspectRatio: 2}}]
)");
  EXPECT_EQ(Find("Picture").size(), (Vector2{200, 100}));
  // The size is in canvas units and the world rectangle in stage units, here twice as large.
  EXPECT_EQ(Find("Picture").worldRect(), (Rect{0, 200, 400, 200}));
  Service<Stage>().Resize({800, 200});
  Step();
  EXPECT_EQ(Find("Picture").worldRect(), (Rect{200, 0, 400, 200}));
}

TEST_F(LayoutTest, HitsComeFrontFirstAndRespectMasksAndGroups) {
  LoadScene(R"(
- {name: Overlay, Canvas: {sortingOrder: 5}, children: [{name: Top, rect: {anchors: top-edge, size: [0, 10]}, Image: {}}]}
- name: Back
  Canvas: {}
  Image: {}
  children:
    - {rect: {anchors: left-edge, size: [100, 0]}, Mask: {}, children: [{name: Long, rect: {size: [400, 0]}, Image: {}}]}
    - {name: Ghost, CanvasGroup: {blocksRaycasts: false}, children: [{Image: {}}]}
    - {name: Label, Text: {raycastTarget: false}}
)");
  EXPECT_THAT(HitsAt({50, 595}), ElementsAre("Top", "Long", "Back"));
  // Long reaches past x = 150, but its mask ends at x = 100.
  EXPECT_THAT(HitsAt({150, 300}), ElementsAre("Back"));
}

TEST(RichTextTest, OnlyBoldAndColourAreMarkup) {
  // Tags may close out of order. One that closes nothing, an unknown one and a bad colour stay in
  // the text.
  EXPECT_THAT(ParseRichText("a<b>b<color=#f00>c</b></color><img src=x></b><color=no>"),
              ElementsAre(TextRun{"a"}, TextRun{"b", true}, TextRun{"c", true, Color::Red()},
                          TextRun{"<img src=x></b><color=no>"}));
}

}  // namespace
}  // namespace VostDigital
