// The sample's quiz in its own templates, with the real controller and clicks and keys: where Back
// leads once the learner has stepped through it, and what an item page shows that the quiz did not
// open.

#include <string>

#include "records/activities/activity_manager.h"
#include "sample/sample_app_test.h"
#include "uiext/buttons/toggle_button.h"

namespace VostDigital::TavioStudio {
namespace {

class ActivityHistoryTest : public SampleAppTest {
 protected:
  ActivityHistoryTest() {
    Click(RowSaying("Rows", "Check yourself"));
    AwaitPage("activities");
  }

  static bool IsChosen(const std::string& words) {
    return RowSaying("Choices", words).GetComponent<Libs::UIExtensions::ToggleButton>()->isOn();
  }
  static bool IsMarked(const std::string& words, const std::string& mark) {
    for (const SceneObject* part : RowSaying("Choices", words).Subtree()) {
      if (part->name() == mark) return part->activeSelf();
    }
    return false;
  }

  // Starts the quiz from its page and answers its three questions, the second one wrong.
  void AnswerTheQuiz() {
    Click(RowSaying("Rows", "The sky quiz"));
    AwaitPage("sky_quiz");
    Click("Begin");
    AwaitPage("sky_quiz_blue");
    Click(RowSaying("Choices", "The air scatters blue light most"));
    Click("Next");
    AwaitPage("sky_quiz_sunset");
    Click(RowSaying("Choices", "Clouds paint it"));
    Click("Next");
    AwaitPage("sky_quiz_clouds");
    Click(RowSaying("Choices", "Tiny drops of water and ice"));
  }

  static ActivityManager::Attempt Latest() {
    return ActivityManager::GetLastAttemptActivity(
        app().FindPageByNode(app().currentNodeId)->pageNode->parentId);
  }
};

TEST_F(ActivityHistoryTest, BackFromTheResultLeavesTheActivityForThePageThatLedToIt) {
  AnswerTheQuiz();
  Click("Finish");
  dialogs().Press("Finish");
  AwaitPage("sky_quiz");
  EXPECT_TRUE(Find("Result").activeInHierarchy());

  PressKey(Key::Escape);
  AwaitPage("activities");
  // The history holds the home page and nothing of the quiz.
  EXPECT_EQ(app().pageBackHistory.size(), 1U);
  PressKey(Key::Escape);
  AwaitPage("home");
  EXPECT_TRUE(app().pageBackHistory.empty());
}

TEST_F(ActivityHistoryTest, BackInTheMiddleOfARunKeepsTheAttemptToGoOnWith) {
  AnswerTheQuiz();
  Click("Page/Header/Back");
  AwaitPage("activities");
  Click(RowSaying("Rows", "The sky quiz"));
  AwaitPage("sky_quiz");
  EXPECT_TRUE(Find("Continue").activeInHierarchy());
  Click("Continue");
  // The quiz goes on from where the learner left it, with the answer given there.
  AwaitPage("sky_quiz_clouds");
  EXPECT_TRUE(IsChosen("Tiny drops of water and ice"));
  EXPECT_FALSE(Find("Outside").activeInHierarchy());
}

TEST_F(ActivityHistoryTest, AnItemPageThatTheActivityDidNotOpenShowsItsAnswersLocked) {
  AnswerTheQuiz();
  Click("Finish");
  dialogs().Press("Finish");
  AwaitPage("sky_quiz");
  PressKey(Key::Escape);
  AwaitPage("activities");

  // As a link on this page would bring the learner there.
  Open("sky_quiz_sunset");
  EXPECT_TRUE(Find("Outside").activeInHierarchy());
  EXPECT_TRUE(Find("Reviewing").activeInHierarchy());
  EXPECT_TRUE(IsChosen("Clouds paint it"));
  EXPECT_TRUE(IsMarked("Clouds paint it", "Wrong"));
  EXPECT_TRUE(IsMarked("Light crosses more air, and the blue is lost", "Right"));
  Click(RowSaying("Choices", "The Sun cools down at night"));
  EXPECT_TRUE(IsChosen("Clouds paint it"));
  EXPECT_FALSE(IsChosen("The Sun cools down at night"));
  EXPECT_EQ(ActivityManager::GetActivityItemAnswer(Latest(), app().currentPageId)->answer,
            "Clouds paint it");
  EXPECT_FALSE(Find("Previous").activeInHierarchy());

  // Its one step leads to the quiz's page, and Back from there to the page of the link.
  Click("Done");
  AwaitPage("sky_quiz");
  EXPECT_TRUE(Find("Result").activeInHierarchy());
  PressKey(Key::Escape);
  AwaitPage("activities");
}

}  // namespace
}  // namespace VostDigital::TavioStudio
