// The marks on the rows of the sample's menus, in their own templates, with the real controller
// and clicks and keys: finished, under way or nothing, as far as the learner got with the pages
// behind each row.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sample/sample_app_test.h"

namespace VostDigital::TavioStudio {
namespace {

class ProgressMarksTest : public SampleAppTest {
 protected:
  void Record(std::optional<std::vector<float>> heard) {
    media().heard = std::move(heard);
    Click("RecordButton");
    Advance(1);
    Click("StopButton");
    Settle();
  }
};

TEST_F(ProgressMarksTest, AnActivityIsFinishedOnceItsAttemptIsOverAndUnderWayWhileItRuns) {
  OpenRow("Check yourself", "activities");
  // One answer of three, and away.
  OpenRow("The sky quiz", "sky_quiz");
  Click("Begin");
  AwaitPage("sky_quiz_blue");
  ChooseAnswer("The air scatters blue light most");
  Click("Page/Header/Back");
  AwaitPage("activities");

  OpenRow("True or false?", "moon_facts");
  AnswerTheMoonFacts("Begin");
  Back("activities");

  // Its page seen, and no start.
  OpenRow("Your sky", "sky_survey");
  Back("activities");

  const Marks expected{{"The sky quiz", "under way"},
                       {"True or false?", "finished"},
                       {"Your sky", ""},
                       {"One minute", ""}};
  EXPECT_EQ(MarksOf(expected), expected);
  Back("home");
  EXPECT_EQ(MarksOf({{"Check yourself", ""}}), (Marks{{"Check yourself", "under way"}}));
}

TEST_F(ProgressMarksTest, APageWithSomethingToCompleteIsFinishedOnceThatIsDone) {
  OpenRow("Hands on", "hands_on");
  OpenRow("Sing it back", "say_it");
  // Without a microphone.
  Record(std::nullopt);
  Back("hands_on");
  OpenRow("Picture album", "album");
  Back("hands_on");
  const Marks seen{{"Sing it back", "under way"}, {"Picture album", "finished"}, {"S for Sun", ""}};
  EXPECT_EQ(MarksOf(seen), seen);

  OpenRow("Sing it back", "say_it");
  Record(std::vector<float>(8000, 0.5F));
  Back("hands_on");
  EXPECT_EQ(MarksOf({{"Sing it back", ""}}), (Marks{{"Sing it back", "finished"}}));
  TakeErrors();
}

}  // namespace
}  // namespace VostDigital::TavioStudio
