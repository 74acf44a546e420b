// "One minute", whose attempt the time finishes for the learner.

#include "engine/graphics/text.h"
#include "sample/sample_app_test.h"

namespace VostDigital::TavioStudio {
namespace {

using TimedActivityTest = SampleAppTest;

TEST_F(TimedActivityTest, WhenTheTimeRunsOutTheActivitysPageSaysSo) {
  Open("quick_quiz");
  EXPECT_FALSE(Find("Note").activeInHierarchy());
  Click("Begin");
  AwaitPage("quick_quiz_stars");
  ChooseAnswer("The Sun");
  // The learner's last answer waits on the second item, and the minute runs out.
  Click("Next");
  AwaitPage("quick_quiz_rain");
  Advance(61);
  AwaitPage("quick_quiz");
  ASSERT_TRUE(Find("Note").activeInHierarchy());
  EXPECT_EQ(Find<Text>("Note").text(), "The time ran out, so the activity was finished for you.");
  // A finish of the learner's own says nothing of the time.
  Click("Again");
  AwaitPage("quick_quiz_stars");
  Click("Next");
  AwaitPage("quick_quiz_rain");
  Click("Finish");
  dialogs().Press("Finish");
  AwaitPage("quick_quiz");
  EXPECT_FALSE(Find("Note").activeInHierarchy());
}

}  // namespace
}  // namespace VostDigital::TavioStudio
