/*
 * Drives the sample's item scripts through whole attempts at a quiz: answers given by click, by
 * words or with a picture land in the running attempt, and the page must show them again when it
 * is reloaded, reviewed or opened by a tutor. Each test starts the activity, has the manager open
 * an item, loads a cut-down page for it and then reads the attempt itself. The learner's attempts
 * and those of a tutor's tutee sit in two separate managers, and the server carries an attempt
 * from one to the other.
 */
#include "sample/scripts/activity_steps.h"

#include <map>
#include <string>

#include "engine/graphics/text.h"
#include "engine/graphics/texture.h"
#include "records/activity_test.h"
#include "sample/record_list_page.h"
#include "sample/scripts/record_pages.h"
#include "sample/scripts/whose_work.h"

namespace VostDigital::TavioStudio {
namespace {

using Sample::ItemAnswerer;

// An item page of the sample, cut down to what the scripts drive: two answers, Blue the right one,
// each with the marks that it shows, and the text of the answer held.
constexpr const char* kItemPage = R"(
- name: Item
  Canvas: {}
  ActivitySteps: {OnReviewing: {Reviewing.SetActive: true}}
  ItemAnswerer: {OnAnswerShown: Shown@Text.text}
  children:
    - {name: Reviewing, active: false}
    - {name: Shown, Text: {}}
    - name: Blue
      rect: {anchors: [0, 0, 0.5, 1]}
      Image: {}
      Button: {onClick: {Blue.Choose: true}}
      ItemChoice: {choice: Blue, grade: 1, OnChosen: {BlueChosen.SetActive: true}, OnRight: {BlueRight.SetActive: true}}
      children: [{name: BlueChosen, active: false}, {name: BlueRight, active: false}]
    - name: Green
      rect: {anchors: [0.5, 0, 1, 1]}
      Image: {}
      Button: {onClick: {Green.Choose: true}}
      ItemChoice: {choice: Green, grade: 0, OnChosen: {GreenChosen.SetActive: true}, OnWrong: {GreenWrong.SetActive: true}}
      children: [{name: GreenChosen, active: false}, {name: GreenWrong, active: false}]
)";

class ActivityStepsTest : public ActivityTest {
 protected:
  // Opens the item as the engine does, and shows it.
  void ShowItem(bool next) {
    // With `next` false the same item's page is built anew, so whatever it then shows comes from
    // the attempt and not from the scene that was there before.
    if (next) ActivityManager::Next(kQuiz, true);
    app().currentNodeId = lastOpened();
    LoadScene(kItemPage);
    Settle();
  }
  // Answers are looked up by page and not by item node, and the page's id is the item's plus 100:
  // item 11 is answered under 111. Tests that dereference the result rely on an answer being
  // there.
  static ActivityManager::ItemAnswer Held(std::uint64_t item) {
    return ActivityManager::GetActivityItemAnswer(latest(), item + 100);
  }
  static bool IsActive(const std::string& name) { return Find(name).activeSelf(); }
};

TEST_F(ActivityStepsTest, AChoiceGoesToTheRunningAttemptAndIsShownAgainAndInTheReview) {
  ActivityManager::StartActivity(kQuiz, false);
  ShowItem(true);
  Click("Blue");
  Click("Green");
  // The second click replaces the first answer instead of adding one, and the grade follows it:
  // Blue's 1 gives way to Green's 0.
  ASSERT_EQ(latest()->activityItemAnswers.size(), 1U);
  const ActivityItemAnswer& held = *Held(11);
  EXPECT_EQ(held.class_, "tavio32.ActivityItemAnswerQuiz");
  EXPECT_EQ(held.answer, "Green");
  EXPECT_EQ(held.grade, 0);
  EXPECT_EQ(held.lang, "en_US");
  EXPECT_NE(held.localDate, ExtensionUtils::kZeroDateText);
  EXPECT_TRUE(latest()->dirty);

  ShowItem(false);
  EXPECT_TRUE(IsActive("GreenChosen"));
  EXPECT_FALSE(IsActive("BlueChosen"));
  EXPECT_FALSE(IsActive("Reviewing"));

  ActivityManager::FinishActivity(kQuiz, false);
  ActivityManager::ReviewActivity(kQuiz, false);
  // A review starts from the first item again, so one step opens item 11. Its marks show both what
  // was chosen and which answer was right, though Blue was not the one held.
  ShowItem(true);
  EXPECT_TRUE(IsActive("Reviewing"));
  EXPECT_TRUE(IsActive("GreenChosen"));
  EXPECT_TRUE(IsActive("GreenWrong"));
  EXPECT_TRUE(IsActive("BlueRight"));
  Click("Blue");
  EXPECT_EQ(Held(11)->answer, "Green");
}

TEST_F(ActivityStepsTest, EachItemAnswersAsItsKindAndWordsCountOnceTheyAreNotBlank) {
  ActivityManager::StartActivity(kQuiz, false);
  const std::pair<std::uint64_t, const char*> items[] = {
      {11, "tavio32.ActivityItemAnswerQuiz"},
      {12, "tavio32.ActivityItemAnswerQuest"},
      {13, "tavio32.ActivityItemAnswerTrue"},
      {14, "tavio32.ActivityItemAnswerSurv"},
  };
  for (const auto& [item, kind] : items) {
    ShowItem(true);
    auto& answerer = Find<ItemAnswerer>("Item");
    // Two spaces already make an answer record, or the next line would have nothing to read, but
    // they earn grade 0; real words raise it to 1.
    answerer.Write("  ");
    EXPECT_EQ(Held(item)->grade, 0) << item;
    answerer.Write("Clear, with a few clouds");
    EXPECT_EQ(Held(item)->class_, kind);
    EXPECT_EQ(Held(item)->answer, "Clear, with a few clouds");
    EXPECT_EQ(Held(item)->grade, 1) << item;
  }
  EXPECT_EQ(latest()->activityItemAnswers.size(), 4U);
}

TEST_F(ActivityStepsTest, AnEssaysPictureStaysWithItsWordsBeforeAndAfterTheUpload) {
  packedFolder().Put("my sky.png", Texture(6, 4).EncodeToPNG());
  ActivityManager::StartActivity(kQuiz, false);
  // The essay is the second item.
  ShowItem(true);
  ShowItem(true);
  auto& answerer = Find<ItemAnswerer>("Item");
  answerer.Write("My window");
  answerer.AttachPicture();
  gallery().Choose(packedFolder().path() + "/my sky.png");
  Step();
  ASSERT_EQ(Held(12)->files.size(), 1U);
  EXPECT_EQ(Held(12)->files[0].name, "my sky.jpg");
  EXPECT_EQ(Held(12)->files[0].type, "image/jpeg");
  EXPECT_EQ(Held(12)->answer, "My window");

  ActivityManager::FinishActivity(kQuiz, false);
  // Posting moves the picture into the answer's text as a file tag behind the words, which is why
  // the page has to leave the tag out when it shows them.
  Await(ActivityManager::PostDirtyActivityItemsNow());
  const std::string sent = Held(12)->answer;
  ASSERT_THAT(sent, testing::MatchesRegex(R"(My window<file type="image/jpeg">\w+</file>)"));
  ActivityManager::ReviewActivity(kQuiz, false);
  ShowItem(true);
  ShowItem(true);
  EXPECT_EQ(Find<Text>("Shown").text(), "My window");
}

TEST_F(ActivityStepsTest, ATutorGoesOnWithATuteesWaitingAttemptAndAnswersItsTutorOnlyItem) {
  // An item that only a tutor answers keeps the learner's finished attempt at PENDING instead of
  // FINISHED.
  node(14).onlyTutor = true;
  ActivityManager::StartActivity(kQuiz, false);
  ShowItem(true);
  Click("Blue");
  ActivityManager::FinishActivity(kQuiz, false);
  ASSERT_EQ(latest()->status, ActivityStatus::PENDING);
  // The tutor gets the attempt from the server, so it has to be there before the learner's own
  // copy is deleted below.
  Await(ActivityManager::PostDirtyActivityItemsNow());

  SignIn("bruno");
  ActivityManager::DeleteAll(true);
  app().currentTuteeUsername = kUser;
  Sample::WhoseWork::Remember(kUser, "Ana Lima");
  ActivityManagerTutee::DeleteAll(false);
  ActivityManagerTutee::FetchAgain();
  Settle();
  // The tutor reads the course in another language than the learner's attempt was made in.
  node().name = "Diário da janela";
  LoadScene(RecordListPage("PendingAttemptList"));
  Settle();
  ASSERT_EQ(Find<Sample::PendingAttemptList>("Rows").rowCount(), 1U);
  const SceneObject& row = *Find("Rows").children().back();
  EXPECT_EQ(row.children().front()->GetComponent<Text>()->text(), "Diário da janela");
  // By the name that the tutor knows the learner by, not by their key.
  EXPECT_THAT(row.children().back()->GetComponent<Text>()->text(),
              testing::StartsWith("Ana Lima · "));
  Click(Spot(*Find("Rows").children().back()));
  // The tutor goes through the learner's answers to the item that only a tutor answers.
  std::map<std::uint64_t, std::string> shown;
  // The click opened the first item, so the first pass takes no step; three more lead through 12
  // and 13 to 14, where the loop stops so that the tutor can write there.
  for (int step = 0; step < 4; ++step) {
    if (step > 0) ActivityManagerTutee::Next(kQuiz, false);
    app().currentNodeId = lastOpened();
    LoadScene(kItemPage);
    Settle();
    shown[lastOpened()] = Find<Text>("Shown").text();
    EXPECT_FALSE(IsActive("Reviewing"));
    if (lastOpened() == 14) break;
  }
  EXPECT_EQ(shown[11], "Blue");
  ASSERT_EQ(lastOpened(), 14U);
  Find<ItemAnswerer>("Item").Write("Well seen");

  const auto attempt = ActivityManagerTutee::GetLastAttemptActivity(kQuiz);
  ASSERT_NE(attempt, nullptr);
  ASSERT_NE(attempt->FindItemAnswer(114), nullptr);
  EXPECT_EQ(attempt->FindItemAnswer(114)->answer, "Well seen");
  EXPECT_EQ(latest(), nullptr) << "The tutor's own attempts are another matter.";
  ActivityManagerTutee::FinishActivity(kQuiz, false);
  // `attempt` was taken before the finish, so this also shows that finishing changes that very
  // object.
  EXPECT_EQ(attempt->status, ActivityStatus::FINISHED);
}

}  // namespace
}  // namespace VostDigital::TavioStudio
