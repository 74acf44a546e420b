// The sample's "Send and fetch everything" while the server cannot be reached, or answers with what
// is not the record asked for, walked with clicks in the sample's own templates: the device keeps
// what it holds, also after a restart, and the learner goes on with the quiz there. And what an
// activity's page says while the device lacks the earlier attempts.

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/graphics/text.h"
#include "records/activities/activity_manager.h"
#include "sample/sample_app_test.h"

namespace VostDigital::TavioStudio {
namespace {

class OfflineRefreshTest : public SampleAppTest {
 protected:
  // Presses the button on the profile page, and gives what it said once it was done.
  std::string SendAndFetch() {
    Open("profile");
    Click("Refresh");
    EXPECT_TRUE(AdvanceUntil([] { return !Find("Refresh/Busy").activeSelf(); }, 30));
    return Find<Text>("Refreshed").text();
  }

  // The tick of the activities' menu, the grade on the activity's page, and the messages.
  void ExpectWhatTheLearnerHas() {
    Open("activities");
    EXPECT_EQ(MarksOf({{"True or false?", ""}}), (Marks{{"True or false?", "finished"}}));
    OpenRow("True or false?", "moon_facts");
    EXPECT_EQ(Find<Text>("Grade").text(), "100%");
    Open("messenger");
    EXPECT_FALSE(Find("Empty").activeSelf());
    EXPECT_NO_THROW(RowSaying("Rows", "Write to me here if a lesson is not clear."));
  }

  // After a restart, the learner still has it all, and tries the quiz again: that is attempt 2,
  // whose first answer is given.
  void RetakeAfterARestart() {
    Restart();
    Load();
    Open("home");
    ExpectWhatTheLearnerHas();
    Open("moon_facts");
    Click("Again");
    AwaitPage("moon_facts_light");
    EXPECT_EQ(LatestAttempt(), 2U);
    ChooseAnswer("True");
  }

  // 0 when there is none.
  static std::uint32_t LatestAttempt() {
    const auto attempt = ActivityManager::GetLastAttemptActivity(
        app().FindPageByNode(app().currentNodeId)->pageNode->parentId);
    return attempt ? attempt->attempt : 0;
  }

  // The server's attempts at "True or false?", as "attempt=grade".
  std::string ServerAttempts() const {
    std::string attempts;
    const auto held = nlohmann::json::parse(server.Get("players/ana/activities.json"));
    for (const auto& attempt : held.at("collection")) {
      attempts += fmt::format("{}{}={}", attempts.empty() ? "" : " ",
                              attempt.at("attempt").get<int>(), attempt.at("grade").get<double>());
    }
    return attempts;
  }
};

TEST_F(OfflineRefreshTest, ARefreshOfflineTakesNothingAndTheQuizGoesOnAfterARestart) {
  Open("activities");
  OpenRow("True or false?", "moon_facts");
  AnswerTheMoonFacts("Begin");

  server.setOnline(false);
  EXPECT_EQ(SendAndFetch(), AppState::GetI18n("sample.profile.refresh.unreached"));
  ExpectWhatTheLearnerHas();

  RetakeAfterARestart();
  TakeErrors();

  server.setOnline(true);
  EXPECT_EQ(SendAndFetch(), AppState::GetI18n("sample.profile.refresh.done"));
  EXPECT_THAT(
      server.Get("players/ana/activities.json"),
      testing::AllOf(testing::HasSubstr(R"("attempt":1)"), testing::HasSubstr(R"("attempt":2)")));
}

TEST_F(OfflineRefreshTest, AnAnswerThatIsNotTheRecordTakesNothingAndTheRetakeIsTheNextAttempt) {
  Open("activities");
  OpenRow("True or false?", "moon_facts");
  AnswerTheMoonFacts("Begin");
  EXPECT_EQ(SendAndFetch(), AppState::GetI18n("sample.profile.refresh.done"));
  ASSERT_EQ(ServerAttempts(), "1=1");

  // Each parses, but is not the record asked for.
  for (const auto& [piece, body] :
       {std::pair{"GET /tavio/player/activity/answers/", "{}"},
        {"GET /tavio/player/progress/pagenode/", R"({"collection":{}})"},
        {"GET /tavio/messenger/getmessages/", ""}}) {
    server.Answer({.piece = piece}, {200, body});
  }
  EXPECT_EQ(SendAndFetch(), AppState::GetI18n("sample.profile.refresh.unreached"));
  ExpectWhatTheLearnerHas();
  TakeErrors();

  RetakeAfterARestart();
  EXPECT_EQ(SendAndFetch(), AppState::GetI18n("sample.profile.refresh.done"));
  EXPECT_EQ(ServerAttempts(), "1=1 2=0");
}

TEST_F(OfflineRefreshTest, AStartWithoutTheEarlierAttemptsSaysWhyAndWhatToDo) {
  // As after a sign-out on this device, when no fetch has brought them back.
  ActivityManager::DeleteAll(false);
  Open("activities");
  OpenRow("True or false?", "moon_facts");
  Click("Begin");
  Settle();
  ASSERT_EQ(dialogs().open.size(), 1U);
  EXPECT_EQ(dialogs().open.front().title, AppState::GetI18n("sample.activity.unknown"));
  EXPECT_EQ(dialogs().open.front().message, AppState::GetI18n("sample.activity.unknown.help"));
  dialogs().Press("OK");
  Settle();
  EXPECT_EQ(shown(), "moon_facts");
  TakeErrors();

  // What the dialog says to do.
  SendAndFetch();
  Open("moon_facts");
  AnswerTheMoonFacts("Begin");
  EXPECT_EQ(Find<Text>("Grade").text(), "100%");
}

}  // namespace
}  // namespace VostDigital::TavioStudio
