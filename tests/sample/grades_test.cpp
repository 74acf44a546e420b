// The sample's activity pages, reviews and grades page, which say the same of an attempt: what is
// on the device, whether it has a grade, and what the average counts.

#include <string>

#include "engine/controls/slider.h"
#include "engine/graphics/text.h"
#include "sample/sample_app_test.h"

namespace VostDigital::TavioStudio {
namespace {

class GradesTest : public SampleAppTest {
 protected:
  // Bruno sent the sky quiz, all right, from another device, and his attempts come without their
  // answers.
  void SignInAsBruno() {
    Restart();
    SignIn("bruno");
    Load();
    Open("home");
  }
  void AnswerTheSurvey() {
    Open("sky_survey");
    Click("Begin");
    AwaitPage("sky_survey_time");
    ChooseAnswer("At dawn");
    Click("Finish");
    dialogs().Press("Finish");
    AwaitPage("sky_survey");
  }
  static bool IsShown(const std::string& path) { return Find(path).activeInHierarchy(); }
  static std::string Said(const std::string& path) { return Find<Text>(path).text(); }
  static std::string GradeOf(const std::string& row) {
    for (const SceneObject* part : RowSaying("Grades", row).Subtree()) {
      if (part->name() == "Grade") return part->GetComponent<Text>()->text();
    }
    return "none";
  }
};

TEST_F(GradesTest, AReviewSaysWhenTheAttemptsAnswersAreNotOnTheDevice) {
  struct Case {
    bool here;
  };
  for (const Case learner : {Case{true}, Case{false}}) {
    SCOPED_TRACE(learner.here ? "answered here" : "fetched without its answers");
    if (learner.here) {
      Open("moon_facts");
      AnswerTheMoonFacts("Begin");
      Click("Review");
      AwaitPage("moon_facts_light");
    } else {
      SignInAsBruno();
      Open("sky_quiz");
      EXPECT_EQ(Said("Grade"), "100%");
      Click("Review");
      AwaitPage("sky_quiz_blue");
    }
    EXPECT_EQ(IsShown("Reviewing"), learner.here);
    EXPECT_EQ(IsShown("AnswersAway"), !learner.here);
  }
  TakeErrors();
}

TEST_F(GradesTest, AnActivityOfOpinionsIsAnsweredAndTheAverageLeavesItOut) {
  AnswerTheSurvey();
  EXPECT_EQ(Said("Grade"), "Answered");
  EXPECT_FALSE(IsShown("GradeCaption"));
  Open("moon_facts");
  AnswerTheMoonFacts("Begin");
  EXPECT_EQ(Said("Grade"), "100%");
  EXPECT_TRUE(IsShown("GradeCaption"));

  Open("grades");
  EXPECT_EQ(GradeOf("Your sky"), "Answered");
  EXPECT_EQ(GradeOf("True or false?"), "100%");
  // One of the four that have grades.
  EXPECT_EQ(Said("Whole"), "25%");
  TakeErrors();
}

TEST_F(GradesTest, ThePagesOpenedAgreeWithTheAttemptsSentFromAnotherDevice) {
  SignInAsBruno();
  OpenRow("Check yourself", "activities");
  EXPECT_EQ(
      MarksOf({{"The sky quiz", ""}, {"One minute", ""}, {"True or false?", ""}}),
      (Marks{{"The sky quiz", "finished"}, {"One minute", "finished"}, {"True or false?", ""}}));
  // Two of its five activities, and not the grades page, which does not count.
  EXPECT_FLOAT_EQ(Find<Slider>("Overall/Progress").value(), 0.4F);
  TakeErrors();
}

}  // namespace
}  // namespace VostDigital::TavioStudio
