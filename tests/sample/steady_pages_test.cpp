// What the sample's pages say after an action takes a place of its own, and moves nothing that the
// learner may be about to press.

#include "engine/controls/scroll_rect.h"
#include "pages/drawing/pencil_behaviour.h"
#include "sample/sample_app_test.h"

namespace VostDigital::TavioStudio {
namespace {

class SteadyPagesTest : public SampleAppTest {
 protected:
  static float TopOf(const std::string& path) { return Find(path).worldRect().max().y; }
};

TEST_F(SteadyPagesTest, WellDoneTakesTheLineKeptForItAboveStartAgain) {
  for (const char* page : {"trace", "reveal", "scratch"}) {
    SCOPED_TRACE(page);
    Open(page);
    const float again = TopOf("Again");
    Find<PencilBehaviour>("Pencil").ForceComplete();
    Settle();
    EXPECT_TRUE(Find("Done").activeInHierarchy());
    EXPECT_FLOAT_EQ(TopOf("Again"), again);
    Click("Again");
    EXPECT_FALSE(Find("Done").activeInHierarchy());
    EXPECT_FLOAT_EQ(TopOf("Again"), again);
  }
}

TEST_F(SteadyPagesTest, TheStepsKeepTheirWidthsWhenNextBecomesFinish) {
  Open("sky_quiz");
  Click("Begin");
  AwaitPage("sky_quiz_blue");
  const float back = Find("Previous").worldRect().width;
  const float next = Find("Next").worldRect().width;
  EXPECT_FLOAT_EQ(back, next);
  for (const char* item : {"sky_quiz_sunset", "sky_quiz_clouds"}) {
    Click("Next");
    AwaitPage(item);
  }
  ASSERT_TRUE(Find("Finish").activeInHierarchy());
  EXPECT_FLOAT_EQ(Find("Previous").worldRect().width, back);
  EXPECT_FLOAT_EQ(Find("Finish").worldRect().width, next);
}

TEST_F(SteadyPagesTest, HomeIsWhereTheLearnerLeftItWhenTheyComeBack) {
  Wheel("Units", -4);
  Settle();
  const float far = Find<ScrollRect>("Scroll").verticalNormalizedPosition();
  ASSERT_LT(far, 0.9F);
  const float units = TopOf("Units");
  OpenRow("Hands on", "hands_on");
  Back("home");
  EXPECT_FLOAT_EQ(TopOf("Units"), units);
  // Another who signs in on this device begins at the top, and the learner's place waits for her.
  app().currentUsername = "bruno";
  Open("hands_on");
  Open("home");
  EXPECT_FLOAT_EQ(Find<ScrollRect>("Scroll").verticalNormalizedPosition(), 1);
  app().currentUsername = kUser;
  Open("hands_on");
  Open("home");
  EXPECT_FLOAT_EQ(TopOf("Units"), units);
  // By its own button too, and from the top when the learner went back up.
  Find<ScrollRect>("Scroll").setVerticalNormalizedPosition(1);
  Settle();
  const float top = TopOf("Units");
  Open("hands_on");
  Click("Home");
  AwaitPage("home");
  EXPECT_FLOAT_EQ(TopOf("Units"), top);
}

}  // namespace
}  // namespace VostDigital::TavioStudio
