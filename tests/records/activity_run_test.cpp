/*
 * Runs attempts from start to finish and checks which items are presented, which answers are kept
 * and how grade, approval and status come out. The node's behaviour settings choose the path: a
 * start may open a new attempt or go on with the old one, a review filters the items, and a finish
 * may fill in what was left out. The tests drive ActivityManager directly, or ActivityManagerTutee
 * for a tutor working on a learner's attempt, and follow navigation through lastOpened(). Grades
 * are averages over the quiz's four items, so an unanswered item counts as zero.
 */
#include <set>

#include "records/activities/activity_behaviour.h"
#include "records/activity_test.h"
#include "records/progress/progress_manager.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using enum ActivityStatus;

// Gives the visits in the order they were recorded, which the tests below compare as well.
std::vector<std::uint64_t> VisitedItems() {
  std::vector<std::uint64_t> ids;
  for (const auto& visit : ProgressManager::progressNodeCollection().collection) {
    ids.push_back(visit.pageNodeId);
  }
  return ids;
}

TEST_F(ActivityTest, ALearnerWalksThroughTheItemsAndIsAskedBeforeLeaving) {
  ActivityManager::StartActivity(kQuiz, true);
  app().currentNodeId = 11;
  EXPECT_TRUE(ActivityManager::IsCurrentActivityItemTheFirst(kQuiz));
  // Going back from the first item asks first, and the confirmed dialog returns to the quiz
  // without finishing the attempt.
  EXPECT_FALSE(ActivityManager::Previous(kQuiz));
  PressButton("app.finish");
  EXPECT_EQ(lastOpened(), kQuiz);
  EXPECT_EQ(latest()->status, INITIATED);

  for (const std::uint64_t item : {11, 12, 13, 14}) {
    EXPECT_FALSE(ActivityManager::IsCurrentActivityItemTheLast(kQuiz));
    EXPECT_TRUE(ActivityManager::Next(kQuiz, true));
    // The test itself moves currentNodeId to the node that was opened, as the next step depends on
    // where the learner is. The first Next leads from the quiz back to item 11.
    EXPECT_EQ(app().currentNodeId = lastOpened(), item);
  }
  EXPECT_TRUE(ActivityManager::Previous(kQuiz));
  EXPECT_EQ(lastOpened(), 13);
  ActivityManager::Next(kQuiz, true);
  EXPECT_TRUE(ActivityManager::IsCurrentActivityItemTheLast(kQuiz));

  // The second argument decides what happens past the last item: with false the call only reports
  // that there is no next one, with true it asks whether to finish.
  EXPECT_FALSE(ActivityManager::Next(kQuiz, false));
  EXPECT_THAT(dialogs().open, IsEmpty());
  ActivityManager::Next(kQuiz, true);
  PressButton("app.cancel");
  // Cancelling leaves the learner on the last item; page 114 belongs to item 14.
  EXPECT_EQ(ActivityManager::currentActivityItemPageData()->id, 114);
  ActivityManager::Next(kQuiz, true);
  EXPECT_EQ(dialogs().open.front().message, "app.finish.activity");
  PressButton("app.finish");
  EXPECT_EQ(latest()->status, FINISHED);
  EXPECT_EQ(latest()->finishedStatus, ActivityFinishedStatus::NORMAL);
  EXPECT_EQ(lastOpened(), kQuiz);
  EXPECT_EQ(ActivityManager::currentActivityItemPageData(), nullptr);
  EXPECT_EQ(app().postCount, 1);
}

TEST_F(ActivityTest, AStartTreatsARunningAttemptAsTheActivitySays) {
  using enum RunningAttemptBehaviour;
  struct Case {
    RunningAttemptBehaviour behaviour;
    std::uint32_t attempt;
    ActivityStatus firstStatus;
    Ids answered, presented;
    std::uint64_t opened;
  };
  // Only a continued attempt keeps its answers. It presents the answered items first, in the
  // activity's order (11, 13), then the rest (12, 14), and opens 12 as the first without an
  // answer. A reset reuses attempt 1 with no answers, while the first two behaviours finish it and
  // start attempt 2.
  for (const Case& c :
       std::vector<Case>{{DEFAULT, 2, FINISHED, {}, {11, 12, 13, 14}, 11},
                         {FINISHATTEMPT, 2, FINISHED, {}, {11, 12, 13, 14}, 11},
                         {RESETATTEMPT, 1, INITIATED, {}, {11, 12, 13, 14}, 11},
                         {CONTINUEFROMLASTITEM, 1, INITIATED, {13, 11}, {11, 13, 12, 14}, 12}}) {
    SCOPED_TRACE(fmt::underlying(c.behaviour));
    StartAfresh();
    node().activityBehaviour = c.behaviour;
    ActivityManager::StartActivity(kQuiz, false);
    // 99 is not an item of the quiz, so its answer must not be stored. 13 comes before 11 to tell
    // the order of answering from the order of presentation.
    for (const std::uint64_t item : {13, 99, 11}) Answer(item, 1);

    const auto attempt = ActivityManager::StartActivity(kQuiz, true);
    EXPECT_EQ(attempt, latest());
    EXPECT_EQ(attempt->attempt, c.attempt);
    EXPECT_EQ(ActivityManager::GetActivityAttempt(kQuiz, 1)->status, c.firstStatus);
    // An earlier attempt to compare with exists only where the start opened a second one.
    EXPECT_EQ(ActivityManager::previousActivityAnswer() != nullptr, c.attempt == 2);
    EXPECT_EQ(AnsweredItems(), c.answered);
    EXPECT_EQ(PresentedItems(), c.presented);
    EXPECT_EQ(lastOpened(), c.opened);
  }

  // Goes on from the last case, where 11 and 13 are answered and the attempt is continued, so
  // these two complete the four.
  Answer(12, 0);
  Answer(14, 0);
  ActivityManager::StartActivity(kQuiz, true);
  EXPECT_EQ(lastOpened(), 14) << "With all answered, the last item is shown again.";
}

TEST_F(ActivityTest, AShuffledActivityHasTheSameItemsInChangingOrders) {
  node().shuffleActivity = true;
  // An item for tutors only is left out of what a learner is shown, which leaves three to shuffle.
  node(14).onlyTutor = true;
  std::set<Ids> orders;
  for (int i = 0; i < 10; ++i) {
    ActivityManager::StartActivity(kQuiz, false);
    EXPECT_THAT(PresentedItems(), UnorderedElementsAre(11, 12, 13));
    orders.insert(PresentedItems());
  }
  // Three items have 6 orders, so a fair shuffle gives the same one ten times only once in about
  // ten million runs.
  EXPECT_GT(orders.size(), 1);
}

TEST_F(ActivityTest, AReviewFiltersTheItemsAndARedoKeepsTheRightAnswers) {
  ActivityManager::StartActivity(kQuiz, false);
  Answer(11, 0);
  Answer(12, 0.5f);
  Answer(13, 1);
  // A second answer to an item takes the place of the first and logs a warning; the list keeps its
  // length and order.
  Answer(11, 1);
  EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("Will replace")));
  EXPECT_THAT(AnsweredItems(), ElementsAre(11, 12, 13));
  ActivityManager::FinishActivity(kQuiz, false);

  using enum ActivityReviewBehaviour;
  // A grade of 0.5 counts as wrong, so 12 is in the wrong review and not in the right one. Item 14
  // has no answer and appears in both.
  for (const auto& [behaviour, items] :
       std::map<ActivityReviewBehaviour, Ids>{{FULLREVIEW, {11, 12, 13, 14}},
                                              {RIGHTREVIEW, {11, 13, 14}},
                                              {WRONGREVIEW, {12, 14}},
                                              {BRIEFREVIEW, {11, 12, 13, 14}}}) {
    node().activityReviewBehaviour = behaviour;
    EXPECT_EQ(ActivityManager::ReviewActivity(kQuiz, true), latest());
    EXPECT_EQ(PresentedItems(), items);
    EXPECT_EQ(app().currentNodeId = lastOpened(), items.front());
    while (ActivityManager::Next(kQuiz, true)) continue;
    // Past its last item a review goes back to the quiz without asking, since there is no running
    // attempt to finish.
    EXPECT_EQ(lastOpened(), kQuiz);
    EXPECT_THAT(dialogs().open, IsEmpty());
  }

  node().activityStartBehaviour = ActivityStartBehaviour::REDOJUSTWRONG;
  ActivityManager::StartActivity(kQuiz, false);
  // The right answers, 11 and 13, are copied into the new attempt and marked as visited, so only
  // 12 and 14 are left to do.
  EXPECT_THAT(AnsweredItems(), ElementsAre(11, 13));
  EXPECT_THAT(PresentedItems(), ElementsAre(12, 14));
  EXPECT_THAT(VisitedItems(), ElementsAre(11, 13));
  Answer(12, 1);
  ActivityManager::FinishActivity(kQuiz, false);
  // The two carried answers and the new one to 12 give 3 points over 4 items, or 0.75; 14 is still
  // open.
  EXPECT_EQ(latest()->grade, 0.75f);
  EXPECT_EQ(latest()->totalTime, 2);
  EXPECT_EQ(ActivityManager::previousActivityAnswer()->activityItemAnswers[0]->elapsedTime, 2);
}

TEST_F(ActivityTest, AFinishFillsInTheUnansweredItemsWithoutChangingTheGrade) {
  using enum ActivityFinishBehaviour;
  struct Case {
    ActivityFinishBehaviour behaviour;
    Ids answered, visited;
  };
  // Two independent choices: whether the missing items get empty answers, and whether they get
  // visits. What is filled in comes from the last item backwards, 14 before 12, after the answers
  // already there.
  for (const Case& c : std::vector<Case>{{SEND_NONE, {11, 13}, {}},
                                         {SEND_PROGRESS, {11, 13}, {14, 12}},
                                         {SEND_ACTIVITY, {11, 13, 14, 12}, {}},
                                         {SEND_FULL, {11, 13, 14, 12}, {14, 12}}}) {
    StartAfresh();
    // Visits are kept by another manager, and those of one case must not be counted in the next.
    ProgressManager::DeleteAll(true);
    node().activityFinishBehaviour = c.behaviour;
    ActivityManager::StartActivity(kQuiz, false);
    Answer(11, 1);
    Answer(13, 0.5f);
    ActivityManager::FinishActivity(kQuiz, false);
    EXPECT_EQ(AnsweredItems(), c.answered);
    EXPECT_EQ(VisitedItems(), c.visited);
    // 1 and 0.5 over 4 items give 0.375. The filled-in answers have grade 0, so the average is the
    // same with or without them.
    EXPECT_EQ(latest()->grade, 0.375f);
  }
  // Pins the exact text of an answer the finish made for page 112 in the last case, with the names
  // and order of the fields. Both local dates are the same moment, as no time was spent on the
  // item.
  EXPECT_EQ(
      Json::Write(*ActivityManager::GetActivityItemAnswer(latest(), 112)),
      R"({"class":"tavio32.ActivityItemAnswerQuest","pageData":{"id":112},"id":0,)"
      R"("gameData":"","answer":"","lang":"en_US","grade":0,"elapsedTime":0,"files":[],)"
      R"("dateCreated":"0001-01-01T00:00:00.000Z",)"
      R"("startLocalDate":"2025-03-04T12:00:00.000Z","localDate":"2025-03-04T12:00:00.000Z"})");
}

TEST_F(ActivityTest, ApprovalGoesByTheNodesPassingGradeOrElseTheApps) {
  struct Case {
    float nodePassing;
    std::optional<float> given;
    bool approved;
  };
  app().appData->passingGrade = 0.6f;
  // A negative passing grade or NaN means the node has none, and the app's 0.6 applies. NaN needs
  // care because comparisons with it are false, so a test for less than zero alone would let it
  // through. Zero is a real passing grade, which even an attempt graded 0 reaches. The boundary
  // belongs to the approved side.
  for (const Case& c : std::vector<Case>{{-1, 0.6f, true},
                                         {-1, 0.59f, false},
                                         {NAN, 0.6f, true},
                                         {0.9f, 0.8f, false},
                                         {0, std::nullopt, true}}) {
    node(kEmpty).passingGrade = c.nodePassing;
    ActivityManager::StartActivity(kEmpty, false);
    ActivityManager::FinishActivity(kEmpty, false, c.given);
    // A finished attempt can't be finished again: the second call's grade of 1 must change neither
    // grade nor approval.
    ActivityManager::FinishActivity(kEmpty, false, 1);
    EXPECT_EQ(latest(kEmpty)->grade, c.given.value_or(0));
    EXPECT_EQ(latest(kEmpty)->approvedStatus,
              c.approved ? ApprovedStatus::APPROVED : ApprovedStatus::NOT_APPROVED);
  }
}

TEST_F(ActivityTest, ATutorCompletesAPendingAttemptAndMaySendItBack) {
  app().appData->maxAttempts = 1;
  node(14).onlyTutor = node().showAllToStudent = true;
  ActivityManager::StartActivity(kQuiz, false);
  // The running attempt is the only one allowed, yet it doesn't block a start; once it is pending,
  // the limit does.
  EXPECT_TRUE(ActivityManager::CanStartActivity(kQuiz));
  Answer(11, 1);
  ActivityManager::SetRedoActivity(kQuiz, false);
  // The learner may not send an attempt back, so the button leaves it PENDING instead of REDO.
  PressButton("app.reprove");
  EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("does not have permission")));
  EXPECT_EQ(latest()->status, PENDING);
  EXPECT_FALSE(ActivityManager::CanStartActivity(kQuiz));
  ActivityManager::ReviewActivity(kQuiz, false);
  // While the attempt is pending the learner's review still leaves out the tutor's item 14, in
  // spite of showAllToStudent.
  EXPECT_THAT(PresentedItems(), ElementsAre(11, 12, 13));
  Await(ActivityManager::PostDirtyActivityItemsNow());

  SignIn("bruno");
  app().currentTuteeUsername = kUser;
  ActivityManagerTutee::DeleteAll(false);
  ActivityManagerTutee::FetchAgain();
  Settle();
  EXPECT_EQ(latest(), nullptr) << "The tutor's own attempts are another matter.";
  EXPECT_TRUE(ActivityManagerTutee::CanStartActivity(kQuiz));
  // For the tutor a start takes up the learner's pending attempt, so the number stays 1 and the
  // limit of one attempt isn't touched.
  EXPECT_EQ(ActivityManagerTutee::StartActivity(kQuiz, false)->attempt, 1);
  ActivityManagerTutee::AddActivityItemAnswer(kQuiz, AnswerTo(14, 1));
  ActivityManagerTutee::SetRedoActivity(kQuiz, false);
  PressButton("app.reprove");
  EXPECT_EQ(ActivityManagerTutee::CountActivitiesInTree(REDO), 1);
  Await(ActivityManagerTutee::PostDirtyActivityItemsNow());
  EXPECT_FALSE(ActivityManagerTutee::IsDirty());
  EXPECT_THAT(dataFolder().Get(ActivityManagerTutee::activitiesTuteeFilePath()),
              HasSubstr(R"("status":4)"));

  SignIn(kUser);
  ActivityManager::DeleteAll(false);
  ActivityManager::FetchAgain();
  Settle();
  // The learner's 1 for item 11 and the tutor's 1 for item 14 give 2 over 4. Sending the attempt
  // back also lifts the limit, and the review now includes item 14.
  EXPECT_EQ(latest()->grade, 0.5f);
  EXPECT_TRUE(ActivityManager::CanStartActivity(kQuiz));
  ActivityManager::ReviewActivity(kQuiz, false);
  EXPECT_THAT(PresentedItems(), ElementsAre(11, 12, 13, 14));
}

TEST_F(ActivityTest, NothingStartsWithoutAnAppAUserOrAPage) {
  EXPECT_EQ(ActivityManager::StartActivity(77, true), nullptr);
  // A name of blanks counts as no user.
  app().currentUsername = " ";
  EXPECT_EQ(ActivityManager::ReviewActivity(kQuiz, true), nullptr);
  // The user name is still blank here, but only the missing app id is reported.
  app().appId = "";
  EXPECT_FALSE(ActivityManager::CanStartActivity(kQuiz));
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Will not start activity because node 77 has no page.",
                          "Will not review activity because current logged in user is null.",
                          "Will not start activity because AppId is null."));
  EXPECT_THAT(app().opened, IsEmpty());

  app().Destroy();
  Step();
  EXPECT_FALSE(ActivityManagerTutee::CanStartActivity(kQuiz));
  EXPECT_FALSE(ActivityManagerTutee::PostDirtyActivityItemsNow());
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Will not start activity because AppId is null.",
                          "Will not post dirty activity items because AppController is null."));
}

TEST_F(ActivityTest, ActivitiesAreCountedThroughTheTreeAndACycleEndsTheCount) {
  ActivityManager::StartActivity(kQuiz, false);
  ActivityManager::StartActivity(kEmpty, false);
  node().activityNodes = "10:1";
  node(11).activityNodes = "10:1,20:1,1:1";
  // In the last case 11 leads to 10 and 20, and 10 is listed once more beside it, which makes 3:
  // an activity counts once for each way to it. Only a node already on the current path is
  // skipped, which ends the loops through 1 and 10. Malformed entries and the unknown node 77 are
  // passed over, and the number after the colon doesn't multiply, as 10:2 adds one.
  for (const auto& [list, count] : std::map<std::string, int>{
           {"", 0}, {"1:1,10:2,20:1", 2}, {"10:1,x,,77:1", 1}, {"10:1,1:1", 1}, {"11:1,10:1", 3}}) {
    node(1).activityNodes = list;
    EXPECT_EQ(ActivityManager::CountActivitiesInTree(1, INITIATED), count) << list;
    EXPECT_EQ(ActivityManager::CountActivitiesInTree(1, FINISHED), 0);
  }
}

TEST_F(ActivityTest, AScenesButtonsStartAndFinishAnActivity) {
  // The two buttons each take one half of the canvas, so a click on one can't land on the other.
  // Each handler names the object, the method and the node id to pass.
  LoadScene(R"(
- name: Quiz
  Canvas: {}
  ActivityBehaviour: {}
  children:
    - name: Start
      rect: {anchors: [0, 0, 0.5, 1]}
      Image: {}
      Button:
        onClick: [Quiz.StartActivity: 10]
    - name: Finish
      rect: {anchors: [0.5, 0, 1, 1]}
      Image: {}
      Button:
        onClick: [Quiz.FinishActivity: 10]
)");
  Click("Start");
  EXPECT_EQ(app().currentNodeId = lastOpened(), 11);
  ActivityBehaviour::AddActivityItemAnswer(kQuiz, AnswerTo(11, 1));
  Click("Finish");
  EXPECT_EQ(lastOpened(), kQuiz);
  // One right answer out of four items.
  EXPECT_EQ(latest()->grade, 0.25f);
}

}  // namespace
}  // namespace VostDigital::TavioStudio
