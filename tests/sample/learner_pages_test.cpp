// The sample's listen and home pages, in their own templates.

#include <optional>
#include <utility>
#include <vector>

#include "app/cached_login.h"
#include "engine/graphics/text.h"
#include "pages/controls/tavio_media.h"
#include "records/progress/progress_manager.h"
#include "sample/sample_app_test.h"
#include "server/runtime_server_manager.h"
#include "server/server_check.h"

namespace VostDigital::TavioStudio {
namespace {

using LearnerPagesTest = SampleAppTest;

TEST_F(LearnerPagesTest, ARecordingThatLeftNoTakeSaysSoAndMovesNoButton) {
  Open("say_it");
  // Taken before any recording: this edge of the button has to be the same after each one, whether
  // the note or the take's button has appeared.
  const float buttons = Find("RecordButton").worldRect().max().y;
  struct Case {
    std::optional<std::vector<float>> heard;
    bool noTake, take;
  };
  // Without a microphone, then with one, which takes the place of the note and alone completes
  // the page.
  for (const Case& recording :
       {Case{std::nullopt, true, false}, Case{std::vector<float>(8000, 0.5F), false, true}}) {
    // The order of the cases matters. The first must leave the progress collection empty, and the
    // second adds the one entry that stays there; the other way round the count of 0 would fail.
    media().heard = recording.heard;
    Click("RecordButton");
    Advance(1);
    // On the second pass the note of the first was still showing when recording began, so this
    // shows that the start takes it away.
    EXPECT_FALSE(Find("NoTake").activeSelf());
    Click("StopButton");
    Settle();
    EXPECT_EQ(Find("NoTake").activeSelf(), recording.noTake);
    EXPECT_FLOAT_EQ(Find("RecordButton").worldRect().max().y, buttons);
    EXPECT_EQ(Find("TakeButton").activeSelf(), recording.take);
    EXPECT_TRUE(Find("RecordButton").activeSelf());
    EXPECT_EQ(ProgressManager::progressObjectCollection().collection.size(),
              recording.take ? 1 : 0);
  }
  TakeErrors();
}

TEST_F(LearnerPagesTest, TheTakesButtonSaysStopWhileItPlays) {
  Open("say_it");
  // No sound device plays here: the take would end as soon as it began.
  auto& player = Find<TavioAudioPlayer>("Record");
  const auto saysStop = [] {
    return std::pair(Find("TakeButton/Stopping").activeInHierarchy(),
                     Find("TakeButton/Label").activeInHierarchy());
  };
  // Nothing was recorded here, so the button is switched on by hand; while it is inactive neither
  // of its two labels could be active in the hierarchy.
  Find("TakeButton").SetActive(true);
  EXPECT_EQ(saysStop(), std::pair(false, true));
  player.OnAudioPlay.Invoke();
  EXPECT_EQ(saysStop(), std::pair(true, false));
  player.OnAudioStop.Invoke();
  EXPECT_EQ(saysStop(), std::pair(false, true));
}

TEST_F(LearnerPagesTest, SigningOutAsksFirstAndSaysWhenTheServerCannotBeReached) {
  const auto scene = [] { return Service<SceneManager>().activeSceneName(); };
  const auto ask = [&](const char* message) {
    Click("SignOut");
    // Even a server that stays silent has been given up on after this time, so the one dialog is
    // open in both cases.
    Advance(ServerCheck::kPatienceSeconds);
    ASSERT_EQ(dialogs().open.size(), 1U);
    EXPECT_EQ(dialogs().open.front().title, AppState::GetI18n("sample.sign.out.question"));
    EXPECT_EQ(dialogs().open.front().message, AppState::GetI18n(message));
  };
  // Without a stored login there would be no `invalid` mark to read below: cancelling has to leave
  // it false, and signing out sets it while the entry itself stays.
  CachedLogin::Store({.username = kUser});
  ask("sample.sign.out.again");
  dialogs().Press(AppState::GetI18n("app.cancel"));
  Advance(1);
  EXPECT_EQ(shown(), "home");
  EXPECT_FALSE(CachedLogin::Get()->invalid);

  // Its fetch is the last request, and no answer comes.
  server.setOnline(false);
  Open("messenger");
  ASSERT_TRUE(AdvanceUntil([] { return !RuntimeServerManager::lastRequestReachedServer(); }));
  Open("home");
  ask("sample.sign.out.offline");
  dialogs().Press(AppState::GetI18n("sample.profile.sign.out"));
  ASSERT_TRUE(AdvanceUntil([&] { return scene() == "Welcome"; }));
  EXPECT_TRUE(CachedLogin::Get()->invalid);
  TakeErrors();
}

// Whatever the last request met, and whether the server answers at once or not at all.
TEST_F(LearnerPagesTest, TheSignOutQuestionLooksAtTheServerAsItOpensAndKnowsATeamMember) {
  const struct {
    bool online, stalls;
    std::string teamToken;
    const char* message;
  } cases[] = {{true, false, "", "sample.sign.out.again"},
               {false, false, "", "sample.sign.out.offline"},
               {true, true, "", "sample.sign.out.offline"},
               {true, false, "class-a", "sample.sign.out.team"},
               {false, false, "class-a", "sample.sign.out.team.offline"}};
  for (const auto& row : cases) {
    SCOPED_TRACE(fmt::format("{} {}", row.message, row.stalls));
    // The last request met the other state.
    server.setOnline(!row.online);
    // Opening messages sends a request, and the wait lets its outcome be noted. In the rows
    // without a stall, a question that went by this outcome would then give the wrong message.
    Open("messenger");
    ASSERT_TRUE(AdvanceUntil(
        [&] { return RuntimeServerManager::lastRequestReachedServer() == !row.online; }));
    Open("home");
    server.setOnline(row.online);
    if (row.stalls) server.Stall({"/ping"});
    app().currentTeamToken = row.teamToken;

    Click("SignOut");
    if (row.stalls) {
      // The stalled ping holds the question back: nothing may open until 0.1 s before the patience
      // ends, and the next wait adds 0.2 s, so it must open by 0.1 s after. In the other rows the
      // question has only those 0.2 s.
      EXPECT_FALSE(AdvanceUntil([&] { return !dialogs().open.empty(); },
                                ServerCheck::kPatienceSeconds - 0.1));
    }
    ASSERT_TRUE(AdvanceUntil([&] { return !dialogs().open.empty(); }, 0.2));
    Advance(0.5);
    ASSERT_EQ(dialogs().open.size(), 1U);
    EXPECT_EQ(dialogs().open.front().message, AppState::GetI18n(row.message));
    dialogs().Press(AppState::GetI18n("app.cancel"));
    server.ClearFaults();
    Advance(1);
  }
  TakeErrors();
}

TEST_F(LearnerPagesTest, TheHomePageSaysWhoIsSignedIn) {
  // The username stands in as long as there is no player name; once the login data brings one, it
  // takes that place here and on the profile.
  EXPECT_EQ(Find<Text>("SignedIn/Text").text(), "Signed in as ana");
  app().currentLoginData = std::make_shared<LoginData>();
  app().currentLoginData->playerInfoResponseObject.playername = "Bruno Reis";
  Open("profile");
  EXPECT_EQ(Find<Text>("Name").text(), "Bruno Reis");
  Open("home");
  EXPECT_EQ(Find<Text>("SignedIn/Text").text(), "Signed in as Bruno Reis");
}

}  // namespace
}  // namespace VostDigital::TavioStudio
