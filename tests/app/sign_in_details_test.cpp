#include "app/cached_login.h"
#include "app/loader_test.h"
#include "state/node_list_files.h"

namespace VostDigital::TavioStudio {
namespace {

using namespace testing;

// Node 3 is closed to the learner. A sign-in of the same learner again leaves no list on the
// device, and its record is only what the sign-in's answer held.
class SignInDetailsTest : public LoaderTest {
 protected:
  SignInDetailsTest() {
    server.Put("players/ana/nodesNotAllowed.json", R"({"collection":[3]})");
    server.AddPlayer(kUser, R"({"playername":"Ana Lima"})");
  }

  void SignInAgainAndLoad() {
    Await(app().PostAndDeleteAllDirtyData());
    app().currentLoginData = std::make_shared<LoginData>(LoginData{.username = kUser});
    Load();
  }

  // "1+ 2- 3- 4-": which of the four nodes open.
  static std::string Openings() {
    std::string openings;
    for (const std::uint64_t node : {1, 2, 3, 4}) {
      openings += fmt::format("{}{}{}", openings.empty() ? "" : " ", node,
                              app().IsNodeAllowed(node) ? '+' : '-');
    }
    return openings;
  }

  static std::string Name() { return app().currentLoginData->playerInfoResponseObject.playername; }
  static bool HasListFile() { return IOUtils::FileExists(nodesNotAllowedFilePath()); }
};

TEST_F(SignInDetailsTest, WhileTheListIsUnknownOnlyTheRootOpensUntilTheServerAnswersAgain) {
  Load();
  ASSERT_EQ(Openings(), "1+ 2+ 3- 4+");
  server.setOnline(false);
  SignInAgainAndLoad();
  EXPECT_EQ(Openings(), "1+ 2- 3- 4-");
  EXPECT_TRUE(app().isNodesNotAllowedUnknown());
  EXPECT_EQ(Name(), "");
  ASSERT_TRUE(app().LoadPageByNode(1, {}));
  Settle();
  int shown = 0;
  app().OnLoadPageFinished.AddListener(nullptr, [&shown] { ++shown; });
  TakeErrors();

  // Whatever answers first, a poll here, has both asked for again, and the root shown again with
  // its links open.
  server.setOnline(true);
  Advance(app().appData->notificationCooldown);
  EXPECT_EQ(Openings(), "1+ 2+ 3- 4+");
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(app().currentNodeId, 1U);
  EXPECT_TRUE(app().pageBackHistory.empty());
  EXPECT_TRUE(HasListFile());
  EXPECT_EQ(Name(), "Ana Lima");
  const auto cached = CachedLogin::Get();
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->playerInfoResponseObject.playername, "Ana Lima");
}

TEST_F(SignInDetailsTest, ARefreshAsksForTheListAndTheRecordAndSaysWhenTheyAreNotAnswered) {
  Load();
  server.Refuse({.piece = "nodes-not-allowed", .times = 2});
  server.Refuse({"/v2/info"});
  SignInAgainAndLoad();
  EXPECT_EQ(Openings(), "1+ 2- 3- 4-");

  // The server was never out of reach, so only the refresh asks again.
  Await(app().CallPlayerForcePostAndRefreshAllDirtyData());
  EXPECT_FALSE(app().WasLastRefreshAnswered());
  EXPECT_EQ(Openings(), "1+ 2- 3- 4-");
  EXPECT_EQ(Name(), "Ana Lima");
  TakeErrors();

  Await(app().CallPlayerForcePostAndRefreshAllDirtyData());
  EXPECT_TRUE(app().WasLastRefreshAnswered());
  EXPECT_EQ(Openings(), "1+ 2+ 3- 4+");
  EXPECT_TRUE(HasListFile());
}

// An answer that is not the list says nothing of what is closed, on the data load and on the
// refresh alike, so it leaves the list unknown and the pages closed.
TEST_F(SignInDetailsTest, AnAnswerThatIsNotTheListLeavesThePagesClosed) {
  Load();
  for (const char* shape : {"", "{}", "[3]", R"({"collection":{}})", R"({"collection":[null]})",
                            R"({"collection":["3"]})"}) {
    SCOPED_TRACE(shape);
    server.Answer({.piece = "nodes-not-allowed", .times = Dev::Match::kAlways}, {.body = shape});
    SignInAgainAndLoad();
    EXPECT_EQ(Openings(), "1+ 2- 3- 4-");
    Await(app().CallPlayerForcePostAndRefreshAllDirtyData());
    EXPECT_FALSE(app().WasLastRefreshAnswered());
    EXPECT_EQ(Openings(), "1+ 2- 3- 4-");
    EXPECT_FALSE(HasListFile());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("not the one expected")));
    server.ClearFaults();
  }
}

TEST_F(SignInDetailsTest, ALockedPageSaysWhyItIsLocked) {
  for (const bool known : {false, true}) {
    SignInAgainAndLoad();
    if (!known) app().setNodesNotAllowedUnknown();
    EXPECT_FALSE(app().LoadPageByNode(3, {}));
    ASSERT_THAT(dialogs().open, SizeIs(1));
    EXPECT_EQ(dialogs().open.at(0).message,
              known ? "app.access.permission.denied" : "app.access.unknown");
    dialogs().Press("OK");
  }
}

}  // namespace
}  // namespace VostDigital::TavioStudio
