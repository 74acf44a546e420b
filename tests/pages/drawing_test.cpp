/*
 * Draws on a picture of 100 by 100 texels with vertical touch strokes and reads back the alpha of
 * single texels. Show builds the scene around one pencil widget, whose events are written to the
 * log, and Said returns them as one line. Erasing, revealing and tracing are then checked for when
 * they complete, what the picture looks like at the end and how a reset brings it back.
 */
#include "pages/drawing/pencils.h"
#include "support/device/device_test.h"

namespace VostDigital::TavioStudio {
namespace {

class DrawingTest : public DeviceTest {
 protected:
  // A picture of 100 by 100 texels on as many pixels: white on its left half, `right` on the other.
  void Show(const std::string& widget, Color32 right, const std::string& more = "") {
    Service<Stage>().Resize({100, 100});
    LoadScene("- {name: Paper, Canvas: {}, RawImage: {}, LifecycleEventsUtil: {}, " + widget +
              ": {radius: 15, softness: 2, OnCompleted: {self.DebugLog: completed}, "
              "OnReset: {self.DebugLog: reset}, " +
              more + "}}");
    const auto picture = std::make_shared<Texture>(100, 100);
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) picture->Row(y)[x] = x < 50 ? Color32{255, 255, 255} : right;
    }
    Find<RawImage>("Paper").setTexture(picture);
    Settle();
  }

  // From below the top edge to beyond the bottom one.
  void Stroke(float x) { Drag(Vector2{x, 99}, {0, -120}, By::Touch); }
  static int AlphaAt(int x, int y) { return Find<RawImage>("Paper").texture()->Row(y)[x].a; }
  std::string Said() {
    Settle();
    return fmt::to_string(fmt::join(TakeLog(LogLevel::Message), " "));
  }
};

TEST(BrushTest, IsRoundOnScreenAndKeepsItsPlaceAtAnEdge) {
  // Radius and softness add up to 40.6; twice that is 81.2, rounded up to 82.
  EXPECT_EQ(Brush(30.6f, 10, {1, 1}, {1, 1}).size(), 82);
  EXPECT_EQ(Brush(0, 0, {0, 0}, {}).size(), 0);

  Texture texture(20, 20);
  std::set<std::pair<int, int>> painted;
  // A texel here is 10 pixels wide and 5 high, so a radius of 4 texels upwards is 2 sideways.
  // Measured from the corner (0, 20), the centre of texel (1, 17) gives 3² + 2.5² = 15.25, within
  // 4² = 16, while (1, 16) gives 21.25 and stays out. Weight 0 marks texels wholly under the
  // brush.
  Brush(4, 0, {20, 20}, {200, 100})
      .Stamp(texture, {0, 1}, [&](int x, int y, Color32&, float weight) {
        if (weight == 0) painted.emplace(x, y);
      });
  EXPECT_EQ(painted,
            decltype(painted)({{0, 16}, {0, 17}, {0, 18}, {0, 19}, {1, 17}, {1, 18}, {1, 19}}));
}

TEST_F(DrawingTest, ScratchingOffCompletesAtTheEndOfAStrokeAndResets) {
  Show("PencilEraseBehaviour", {0, 0, 0, 0});
  Stroke(0);
  EXPECT_EQ(std::pair(AlphaAt(5, 50), AlphaAt(40, 50)), std::pair(0, 255));
  EXPECT_EQ(Said(), "");
  // The strokes have now cleared about 35 of the 50 white columns. That is enough to complete,
  // which also clears column 49, out of the brush's reach.
  Stroke(20);
  EXPECT_FALSE(Find<RawImage>("Paper").raycastTarget);
  EXPECT_EQ(Said(), "completed");
  EXPECT_EQ(AlphaAt(49, 50), 0);

  auto& pencil = Find<PencilBehaviour>("Paper");
  pencil.ForceResetWithAnimation();
  EXPECT_EQ(Said(), "reset");
  EXPECT_EQ(AlphaAt(90, 50), 255);
  pencil.ForceCompleteWithAnimation();
  // Resetting at once cuts the animated completion short, so only "reset" is heard.
  pencil.ForceReset();
  EXPECT_EQ(Said(), "reset");
  EXPECT_EQ(std::pair(AlphaAt(5, 50), AlphaAt(90, 50)), std::pair(255, 0));
}

TEST_F(DrawingTest, RevealingWithoutAutoCompleteStaysAsDrawn) {
  Show("PencilRevealBehaviour", {0, 0, 0, 128}, "autoComplete: false");
  Stroke(15);
  EXPECT_EQ(Said(), "");
  Stroke(45);
  EXPECT_EQ(Said(), "completed");
  EXPECT_EQ(std::pair(AlphaAt(15, 50), AlphaAt(90, 50)), std::pair(255, 0));
  // Completes by showing the picture with its own alpha, 128 here, rather than fully opaque.
  Find<PencilBehaviour>("Paper").ForceComplete();
  EXPECT_EQ(AlphaAt(90, 50), 128);
}

TEST_F(DrawingTest, TracingFailsOffThePathBeforeItCompletes) {
  Show("PencilTraceBehaviour", {0, 0, 0}, "OnFailed: {self.DebugLog: failed}");
  Stroke(5);
  // Reaches from about 33 to 63, past the path's edge at 50. That fails the tracing although more
  // than half of the path is covered.
  Stroke(48);
  EXPECT_EQ(Said(), "failed");
  EXPECT_GE(Find<PencilBehaviour>("Paper").amountCompleted(), 0.5f);

  Find<PencilBehaviour>("Paper").ForceReset();
  Stroke(25);
  EXPECT_EQ(Said(), "reset completed");
  // Completion paints the path red up to a corner that the stroke from about 10 to 40 did not
  // touch.
  EXPECT_EQ(Find<RawImage>("Paper").texture()->Row(0)[0], (Color32{255, 0, 0, 255}));
  EXPECT_EQ(AlphaAt(60, 50), 0);
}

}  // namespace
}  // namespace VostDigital::TavioStudio
