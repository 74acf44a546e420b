/*
 * Checks when a running attempt ends by itself, which finished status it gets, and how its timers
 * behave across restarts, refetches and changes of user. A test sets limits on the node or
 * dispatches a team event, starts an attempt through ActivityManager, then moves the clock and
 * reads latest(). The limits compete: a duration, the node's own date and the end of an event,
 * with overrideLimit lifting the dates. The fixture's helpers work on the shared clock and app
 * state, so limits and events must be in place before the call that is to pick them up.
 */
#include "prefs/tavio_player_prefs.h"
#include "records/activity_test.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::IsEmpty;
using enum ActivityStatus;
using enum ActivityFinishedStatus;

class ActivityLimitsTest : public ActivityTest {
 protected:
  // A zone other than UTC makes a mix-up of local and universal time show up as a limit that is
  // hours off.
  ActivityLimitsTest() { clock().zone = "America/Sao_Paulo"; }

  // Leaves an event aimed at an activity where the manager looks for it. An empty end stands for
  // an event without one, which is not the same as having no event.
  static void DispatchEvent(std::string end) {
    auto event = std::make_shared<TeamEventData>();
    event->eventTarget.targetType = TargetType::ACTIVITY;
    event->dateEnd = std::move(end);
    app().lastTeamEventDispatched = std::move(event);
  }

  // Only the wall clock moves, as on a device that sleeps; then each timer looks once.
  void SleepFor(double minutes) {
    clock().utcNow = clock().utcNow + TimeSpan::FromMinutes(minutes);
    Advance(1.1);
  }

  // Brackets the limit from both sides: for 30 minutes the attempt must still run at 29.9 and be
  // finished at 30. The gap of 0.1 minutes is 6 seconds, more than the 1.1 seconds that SleepFor
  // gives the timers. Call it right after the start, or pass only the minutes that are left.
  void ExpectFinishIn(double minutes, ActivityFinishedStatus status) {
    SleepFor(minutes - 0.1);
    EXPECT_EQ(latest()->status, INITIATED);
    SleepFor(0.1);
    EXPECT_EQ(latest()->finishedStatus, status);
  }
};

TEST_F(ActivityLimitsTest, AnAttemptIsFinishedAtTheLimitThatWins) {
  constexpr int kNone = 0, kEndless = -1;
  struct Case {
    // In minutes.
    std::uint32_t duration;
    int dateLimit, event;
    bool overrideLimit;
    int limit;
    ActivityFinishedStatus status;
  };
  int number = 0;
  // The earlier of duration and date wins, so 30 against 10 gives 10. An event's end replaces the
  // node's date even when it is later (10 and 20 give 20), and an endless event removes it, which
  // leaves the duration of 30. With overrideLimit the dates stop nothing, but a node date that
  // passes meanwhile still turns the status into DATE_LIMIT_EXCEEDED.
  for (const Case& c : std::vector<Case>{{30, kNone, kNone, false, 30, DURATION_LIMIT},
                                         {30, kNone, kNone, true, 30, DURATION_LIMIT},
                                         {30, 60, kNone, false, 30, DURATION_LIMIT},
                                         {30, 10, kNone, false, 10, DATE_LIMIT},
                                         {30, 10, kNone, true, 30, DATE_LIMIT_EXCEEDED},
                                         {0, 10, kNone, false, 10, DATE_LIMIT},
                                         {0, 10, 20, false, 20, DATE_LIMIT},
                                         {30, kNone, 20, false, 20, DATE_LIMIT},
                                         {30, kNone, 20, true, 30, DURATION_LIMIT},
                                         {30, 10, kEndless, false, 30, DURATION_LIMIT}}) {
    SCOPED_TRACE(++number);
    StartAfresh();
    node().duration = c.duration;
    node().overrideLimit = c.overrideLimit;
    if (c.dateLimit != kNone) node().dateLimit = InMinutes(c.dateLimit);
    if (c.event != kNone) DispatchEvent(c.event == kEndless ? "" : InMinutes(c.event));
    app().currentNodeId = 1;
    ActivityManager::StartActivity(kQuiz, false);

    EXPECT_EQ(latest()->dateLimit, InMinutes(c.limit));
    // A limit taken from the event is stored under node 1, the current node at the start; other
    // limits are stored under the quiz.
    EXPECT_EQ(TavioPlayerPrefsByNode::GetString(c.limit == c.event ? 1 : kQuiz, "dateLimit", ""),
              InMinutes(c.limit));
    // The start uses up the event even when overrideLimit makes it ignore the end, so it can't
    // affect a later start.
    EXPECT_EQ(app().lastTeamEventDispatched, nullptr);
    // Even cases sit on an item when time runs out and must be sent back to the quiz. Odd cases
    // are elsewhere, where the finish must open nothing.
    const bool isOnItem = number % 2 == 0;
    if (isOnItem) app().currentNodeId = 12;
    ExpectFinishIn(c.limit, c.status);
    EXPECT_EQ(lastOpened(), isOnItem ? kQuiz : 0);
  }
}

TEST_F(ActivityLimitsTest, AContinuedAttemptTakesTheEventsEnd) {
  node().activityBehaviour = RunningAttemptBehaviour::CONTINUEFROMLASTITEM;
  EXPECT_FALSE(ActivityManager::StartActivity(kQuiz, false)->isCountdown());
  DispatchEvent(InMinutes(20));
  // The second start continues attempt 1, which had no countdown, and must still arm a timer for
  // the event's end.
  ActivityManager::StartActivity(kQuiz, false);
  ExpectFinishIn(20, DATE_LIMIT);
  EXPECT_EQ(latest()->attempt, 1);
}

TEST_F(ActivityLimitsTest, OnlyAnEndThatHasPassedMakesAnAttemptLate) {
  struct Case {
    std::string dateLimit;
    std::optional<std::string> eventEnd;
    ActivityFinishedStatus status;
  };
  const DateTime start = clock().utcNow;
  // Each attempt is finished 120 minutes after its start, so an end at 60 has passed and one at
  // 121 has not. The event's end counts in place of the node's date: 60 with an event at 121 is
  // NORMAL.
  for (const Case& c : std::vector<Case>{{InMinutes(60), std::nullopt, DATE_LIMIT_EXCEEDED},
                                         {InMinutes(-1), std::nullopt, STARTED_OVERTIME},
                                         {InMinutes(121), std::nullopt, NORMAL},
                                         {"", std::nullopt, NORMAL},
                                         {"", InMinutes(60), DATE_LIMIT_EXCEEDED},
                                         {InMinutes(60), InMinutes(121), NORMAL},
                                         {"", "", NORMAL}}) {
    SCOPED_TRACE(c.dateLimit + " " + c.eventEnd.value_or("no event"));
    StartAfresh();
    // The table's dates were worked out from this moment, and the previous case left the clock two
    // hours later.
    clock().utcNow = start;
    node().dateLimit = c.dateLimit;
    EXPECT_EQ(ActivityManager::CanStartActivity(kQuiz), c.status != STARTED_OVERTIME);
    // Without the override the case that is already a minute late could not start, and
    // STARTED_OVERTIME could not be reached.
    node().overrideLimit = true;
    EXPECT_TRUE(ActivityManager::CanStartActivity(kQuiz));
    ActivityManager::StartActivity(kQuiz, false);

    clock().utcNow = start + TimeSpan::FromHours(2);
    // The event arrives only after the start, so the finish itself has to take its end into
    // account.
    if (c.eventEnd) DispatchEvent(*c.eventEnd);
    ActivityManager::FinishActivity(kQuiz, false);
    EXPECT_EQ(latest()->finishedStatus, c.status);
    EXPECT_EQ(latest()->status, c.status == NORMAL ? FINISHED : PENDING);
  }
}

TEST_F(ActivityLimitsTest, ALimitOutlastsARestartAndARefreshButNotItsAttempt) {
  node().duration = 30;
  ActivityManager::StartActivity(kQuiz, false);
  SleepFor(20);
  ActivityManager::FinishActivity(kQuiz, false);
  ActivityManager::StartActivity(kQuiz, false);
  // This is 35 minutes after the first start but 15 after the second. A leftover timer of the
  // first attempt would have fired at 30 and finished the wrong attempt.
  SleepFor(15);
  EXPECT_EQ(latest()->status, INITIATED) << "The first attempt's timer has ended.";

  Restart();
  LoadPages();
  // The pages were loaded anew, so the duration has to be set again before the timer is rebuilt
  // from it.
  node().duration = 30;
  ActivityManager::InitializeScheduleFinishActivity();
  Await(ActivityManager::PostDirtyActivityItemsNow());
  server.Stall({"/activity/answers/"});
  const Refetches refetches = ActivityManager::FetchAgain();
  Advance(3);
  server.Release();
  LetRequestsArrive();
  Settle();
  EXPECT_TRUE(*refetches.at(0).answered);
  // 15 minutes before the restart and 15 now make up the 30, so neither the restart nor the
  // refetch may begin the count again.
  ExpectFinishIn(15, DURATION_LIMIT);
}

TEST_F(ActivityLimitsTest, AFailedPostWarnsAndIsTriedAgainBeforeTheDateLimit) {
  node().dateLimit = InMinutes(120);
  ActivityManager::StartActivity(kQuiz, false);
  ActivityManager::FinishActivity(kQuiz, false);
  server.Refuse({.piece = "/activity/answer", .times = Dev::Match::kAlways});
  const auto postCount = [&] { return BodiesSentTo("/activity/answer").size(); };

  Await(ActivityManager::PostDirtyActivityItemsNow());
  EXPECT_EQ(dialogs().open.front().message, "app.error.send.activity");
  PressButton("OK");
  // After 114 of the 120 minutes there is still only the first post. The next one goes out by
  // itself before minute 117, and the retry button makes the third.
  Advance(114 * 60);
  EXPECT_EQ(postCount(), 1);
  Advance(3 * 60);
  PressButton("app.retry");
  Advance(2);
  EXPECT_EQ(postCount(), 3);
  PressButton("app.cancel");

  ActivityManager::Deserialize();
  // This post is refused too, yet opens no dialog; the attempt stays dirty so that it isn't lost.
  Await(ActivityManager::PostDirtyActivityItemsNow());
  EXPECT_THAT(dialogs().open, IsEmpty());
  EXPECT_TRUE(ActivityManager::IsDirty());
  TakeErrors();
}

TEST_F(ActivityLimitsTest, TimersAndDialogsOfOneLearnerNeverTouchTheNext) {
  node().duration = 1;
  node().activityFinishBehaviour = ActivityFinishBehaviour::SEND_FULL;
  ActivityManager::StartActivity(kQuiz, false);
  ActivityManager::SetRedoActivity(kQuiz, true);
  SignIn("bruno");
  // Forgets the writes made up to the sign-in, so that a commit found below can only come from the
  // first learner's dialog or timer.
  files().operations.clear();
  PressButton("app.reprove");
  SleepFor(2);
  EXPECT_THAT(files().PathsOf(FileOperation::Kind::Commit), IsEmpty());
  EXPECT_EQ(app().postCount, 0);
  EXPECT_EQ(latest(), nullptr);

  SignIn(kUser);
  // The one-minute limit ran out while the other learner was signed in, and the attempt was left
  // as it was.
  EXPECT_EQ(latest()->status, INITIATED);
}

}  // namespace
}  // namespace VostDigital::TavioStudio
