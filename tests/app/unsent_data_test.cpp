/*
 * Checks that work done on the device reaches the server, or waits for its owner when it can't.
 * Work() changes each store that posts, and ExpectWorkOnServer() looks for a trace of each change
 * in the server's documents. Between the two, tests break the disk, the connection or the posts,
 * sign out or change users, and then see who posts what and when. Some also follow the polls, the
 * push listeners and the deep links that live as long as the app or the sign-in does.
 */
#include "app/cached_login.h"
#include "app/loader_test.h"
#include "device/deep_links.h"
#include "engine/scene/scene_library.h"
#include "prefs/tavio_player_prefs.h"
#include "records/activities/activity_manager.h"
#include "records/messenger/messenger_manager.h"
#include "records/progress/progress_manager.h"
#include "state/change_stamps.h"

namespace VostDigital::TavioStudio {
namespace {

using namespace testing;

class UnsentDataTest : public LoaderTest {
 protected:
  UnsentDataTest() {
    server.Put("players/ana/preferences.json", R"({"collection":[{"key":"old","value":"1"}]})");
  }

  // Changes every store that posts.
  static void Work() {
    ProgressManager::AddProgressNodeItem(71);
    ProgressManager::AddProgressObjectItem(72);
    TavioPlayerPrefs::SetString("colour", "green");
    TavioPlayerPrefsByNode::SetString(1, "mark", "blue");
    ActivityManager::SetActivityCollection(
        std::make_shared<ActivityCollection>(Json::Read<ActivityCollection>(
            R"({"collection":[{"pageNode":{"id":73},"attempt":1,"username":"ana","status":3,)"
            R"("dirty":true}]})")),
        true);
    MessengerManager::CreateThread("talk", "Talk");
    MessengerManager::CreateMessage("talk", "Hello");
  }

  void ExpectWorkOnServer() {
    for (const auto& [document, piece] :
         std::map<std::string, std::string>{{"players/ana/progressOnNodes.json", ":71"},
                                            {"players/ana/progressOnObjects.json", ":72"},
                                            {"players/ana/activities.json", ":73"},
                                            {"players/ana/preferences.json", "green"},
                                            {"players/ana/preferencesByNode.json", "blue"},
                                            {"messenger.json", "Hello"}}) {
      EXPECT_THAT(server.Get(document), HasSubstr(piece)) << document;
    }
  }

  static Names OwnFiles() {
    Names names;
    const auto entries = files().List(AppState::GetPlayersPersistentDataPath(kAppId, kUser));
    for (const FolderEntry& entry : *entries) names.push_back(entry.name);
    return names;
  }
};

TEST_F(UnsentDataTest, PostsWhatIsOnlyInMemory) {
  for (const Mode mode : {Mode::Live, Mode::Default}) {
    // The mode has to be set before the restart, as it is applied to the app made there.
    configure = [mode](AppController& app) { app.contentDownloadMode = mode; };
    // Emptied on each pass, so that the second mode can't pass on what the first has posted.
    server.Put("players/ana/preferences.json", R"({"collection":[]})");
    server.Put("players/ana/preferencesByNode.json", R"({"collection":[]})");
    RestartAndLoad();
    // The disk fails only after the load and before the work, which leaves the changes in memory
    // alone.
    files().FailFrom(1);
    Work();
    Await(app().PostAllDirtyData());
    ExpectWorkOnServer();
    // One post for each of the five stores of the player; the messenger posts under another path.
    EXPECT_EQ(CountRequests("POST /tavio/player/"), 5U);
  }
  TakeErrors();
}

TEST_F(UnsentDataTest, PostsATuteesWorkOnlyWhileOneIsSelected) {
  Load();
  app().currentTuteeUsername = "rui";
  TavioPlayerPrefsTutee::SetString("level", "two");
  // With no tutee selected there is no name to post under. The change is kept and goes out once
  // rui is selected again.
  app().currentTuteeUsername.clear();
  Await(app().PostAllDirtyData());
  EXPECT_EQ(CountRequests("POST "), 0U);
  app().currentTuteeUsername = "rui";
  Await(app().PostAllDirtyData());
  EXPECT_THAT(server.Get("players/rui/preferences.json"), HasSubstr("two"));
}

TEST_F(UnsentDataTest, WhatWaitsIsPostedOnceTheServerAnswersAgain) {
  Load();
  app().currentTuteeUsername = "rui";
  server.setOnline(false);
  Work();
  TavioPlayerPrefsTutee::SetString("level", "two");
  Await(app().PostAllDirtyData());
  EXPECT_EQ(server.Get("players/ana/preferences.json").find("green"), std::string::npos);
  TakeErrors();

  // Nothing changes after this: the next poll that is answered is what sends it all.
  server.setOnline(true);
  server.ForgetReceived();
  // One cooldown is enough for the next poll to be made and answered.
  Advance(app().appData->notificationCooldown);
  ExpectWorkOnServer();
  EXPECT_THAT(server.Get("players/rui/preferences.json"), HasSubstr("two"));
  // One post for the learner and one for the tutee: the answered poll sends each of them once.
  EXPECT_EQ(CountRequests("POST /tavio/player/v2/prefs/"), 2U);
}

TEST_F(UnsentDataTest, SignOutPostsAllAndLeavesNothingOfTheLearner) {
  // Sign-out ends by loading the welcome scene, so a file for it must exist.
  Service<SceneLibrary>().AddFile("welcome.yaml", "- name: Page");
  CachedLogin::Store({.username = kUser});
  Load();
  // A post that is under way is waited for, and what came after it is posted too.
  ProgressManager::AddProgressNodeItem(1);
  // Stalling the first post makes the sign-out begin while it is under way. Had the sign-out not
  // waited, the overlay would be gone after five seconds.
  server.Stall({"POST /tavio/player/progress"});
  ProgressManager::PostDirtyProgressNodeItemsNow();
  Work();
  const RoutineHandle signOut = app().CallPlayerLogout();
  Advance(5);
  EXPECT_TRUE(overlay().isShown);
  server.Release();
  Await(signOut);
  Settle();

  ExpectWorkOnServer();
  // The cached sign-in is marked invalid and not removed. In the learner's folder only the
  // language folders remain, and the stamps are cleared with the records they spoke for.
  EXPECT_TRUE(CachedLogin::Get()->invalid);
  EXPECT_THAT(OwnFiles(), ElementsAre("en_US", "pt_BR"));
  EXPECT_EQ(ChangeStamps::currentPermission.GetFor(kUser), "");
  EXPECT_FALSE(overlay().isShown);
  EXPECT_EQ(Service<SceneManager>().activeSceneName(), "Welcome");
}

TEST_F(UnsentDataTest, WorkThatCannotBePostedWaitsForItsOwner) {
  Load();
  Work();
  // As when another user signs in after a restart.
  Restart();
  RefusePosts();
  Await(app().PostAndDeleteAllDirtyData());
  // Only the unsent preference stays in the file; "old", which the server has, is deleted. The
  // content stamp goes too, so that the next load doesn't take the remainder for the whole.
  EXPECT_THAT(IOUtils::ReadFile(TavioPlayerPrefs::playerPrefsDataFilePath()),
              AllOf(HasSubstr("green"), Not(HasSubstr("old"))));
  EXPECT_EQ(ChangeStamps::currentContent.GetFor(kUser), "");
  TakeErrors();

  server.ClearFaults();
  server.ForgetReceived();
  SignIn("bruno");
  Load();
  // Long enough for five polls, none of which may post work that belongs to the other learner.
  Advance(300);
  EXPECT_EQ(CountRequests("POST "), 0U);
  EXPECT_FALSE(TavioPlayerPrefs::HasKey("colour"));
  Await(app().PostAndDeleteAllDirtyData());

  SignIn(kUser);
  Load();
  Advance(5);
  ExpectWorkOnServer();
  // The load brings "old" back from the server and joins it with the unsent "colour".
  EXPECT_THAT(TavioPlayerPrefs::GetKeys(), UnorderedElementsAre("old", "colour"));
}

TEST_F(UnsentDataTest, RefreshTakesTheServersRecordsAndKeepsTheUnsent) {
  Load();
  Work();
  server.Put("players/ana/preferences.json", R"({"collection":[{"key":"new","value":"1"}]})");
  RefusePosts();
  Await(app().CallPlayerForcePostAndRefreshAllDirtyData());
  EXPECT_EQ(overlay().enterCount, 1);
  EXPECT_FALSE(overlay().isShown);
  // "old" is gone because the server no longer has it, and "colour" stays because its post was
  // refused. It is still marked as unsent, so a later post delivers it.
  EXPECT_THAT(TavioPlayerPrefs::GetKeys(), UnorderedElementsAre("new", "colour"));
  TakeErrors();

  server.ClearFaults();
  Await(app().PostAllDirtyData());
  ExpectWorkOnServer();
}

TEST_F(UnsentDataTest, ThereIsOnePollAndOneListenerOfEachKind) {
  // Loading three times must not leave three polls or three listeners running.
  for (int run = 0; run < 3; ++run) Load();
  Advance(1);
  EXPECT_EQ(app().appData->notificationCooldown, 60);
  const auto countsAfter = [this](double seconds) {
    Advance(seconds);
    const std::array counts{CountRequests("/notification/"), CountRequests("getmessages"),
                            CountRequests("push-token")};
    server.ForgetReceived();
    return counts;
  };
  const auto push = [](const char* token) {
    appServices().tokenReceived.Invoke(token);
    appServices().messageReceived.Invoke({});
  };
  // Throws away what the loads themselves requested.
  countsAfter(0);
  // 180 seconds at a cooldown of 60 make three rounds, not nine.
  EXPECT_THAT(countsAfter(180), ElementsAre(3, 3, 0));
  push("first");
  EXPECT_THAT(countsAfter(1), ElementsAre(1, 0, 1));
  // The same token is not posted twice, while a message asks for notifications each time.
  push("first");
  EXPECT_THAT(countsAfter(1), ElementsAre(1, 0, 0));

  Await(app().PostAndDeleteAllDirtyData());
  push("second");
  // After the sign-out neither the timer nor the push listeners may cause a request.
  EXPECT_THAT(countsAfter(600), ElementsAre(0, 0, 0));

  SignIn("bruno");
  // A refused token does not count as delivered, so it is posted again and two requests are seen.
  // The load and the message each ask for notifications, and only the load asks for messages.
  server.Refuse({"push-token"});
  Load();
  push("second");
  EXPECT_THAT(countsAfter(1), ElementsAre(2, 1, 2));
  EXPECT_THAT(server.Get("players/bruno/pushTokens.json"), HasSubstr("second"));
  TakeErrors();
}

TEST_F(UnsentDataTest, KeepsTheLastTwoDeepLinks) {
  Names raised;
  app().OnDeepLinkActivated.AddListener(nullptr,
                                        [&](const auto& link) { raised.push_back(link.uri); });
  for (const char* address : {"vuvarazo://a", "vuvarazo://b?token=s%20t", "vuvarazo://c"}) {
    Service<DeepLinks>().Receive(address);
  }
  Settle();
  EXPECT_THAT(raised, SizeIs(3));
  // The first link has been dropped. The query is kept as it arrived, with %20, and only the
  // parsed value is decoded to "s t".
  EXPECT_THAT(*app().previousDeepLinkActivation,
              FieldsAre(raised[1], "token=s%20t", ElementsAre(Pair("token", "s t"))));
  EXPECT_THAT(*app().currentDeepLinkActivation, FieldsAre("vuvarazo://c", "", IsEmpty()));
  // A query can carry a token, so links are not written to the messages with theirs.
  EXPECT_THAT(TakeLog(LogLevel::Message), Each(Not(HasSubstr("token"))));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
