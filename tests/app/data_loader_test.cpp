/*
 * Runs the data loader from start to finish against a test server, and checks what it requests,
 * what it keeps on the device and what the learner is asked. A test sets the mode members or
 * server faults, restarts the app, lets the loader run and then reads the requests and stored
 * files. The members are read when the app is configured, so they have to be set before the
 * restart that should use them. Tests that expect a dialog keep the loader's handle, since the
 * load cannot end until the dialog is answered.
 */
#include "app/loader_test.h"
#include "prefs/tavio_app_prefs.h"
#include "prefs/tavio_player_prefs.h"
#include "records/progress/progress_manager.h"
#include "state/change_stamps.h"

namespace VostDigital::TavioStudio {
namespace {

using namespace testing;
using UpdateMode = AppState::ContentUpdateMode;

// The requests of a full load: six for the app and eight for the learner.
constexpr std::size_t kCollectionCount = 14;

// Puts small records for the learner on the server and counts how often a load reports its end.
// The configuring function starts `finishCount` and `choices` afresh, so the numbers in a test
// belong to the latest run.
class DataLoaderTest : public LoaderTest {
 protected:
  DataLoaderTest() {
    server.Put("appPreferences.json",
               R"({"collection":[{"key":"motto","value":"Learn","type":"System.String"}]})");
    server.Put("players/ana/nodesNotAllowed.json", R"({"collection":[4]})");
    server.Put("players/ana/progressOnNodes.json", R"({"collection":[{"pageNodeId":2}]})");
    configure = [this](AppController& app) {
      app.contentDownloadMode = mode;
      app.contentUpdateMode = updateMode;
      app.promptBeforeGettingPagesJson = prompts;
      finishCount = 0;
      choices.clear();
      app.OnDataLoadFinished.AddListener(nullptr, [this] { ++finishCount; });
      app.OnWaitingForDownloadList.AddListener(nullptr,
                                               [this](const auto& list) { choices = list; });
    };
  }

  // Checks one sign of each sort of data: the pages, the app's preferences, the node barred to the
  // learner, the progress and the texts. The count must be exactly 1, so a load that reports its
  // end twice fails as well.
  void ExpectAllLoaded() {
    EXPECT_EQ(finishCount, 1);
    ASSERT_TRUE(app().FindPageByNode(1));
    EXPECT_THAT(app().FindPageChildrenByNode(1, 0), SizeIs(3));
    EXPECT_TRUE(TavioAppPrefs::HasKey("motto"));
    EXPECT_FALSE(app().IsNodeAllowed(4));
    EXPECT_THAT(ProgressManager::progressNodeCollection().collection, SizeIs(1));
    EXPECT_EQ(AppState::GetI18n("language"), "en_US");
  }

  void SetSnoozeDays(int days) {
    // Goes through the record so that the other values of the app's data stay as they are.
    auto record = Json::Read<AppData>(server.Get("appData.json"));
    record.updateSnoozeDays = days;
    server.Put("appData.json", Json::Write(record));
  }

  Dialog RestartAndAnswer(const std::string& caption) {
    Restart();
    server.ForgetReceived();
    Await(app().InitApp());
    // The loader is waited for after the answer, because it stands still while the dialog is open.
    const RoutineHandle loader = app().InitDataLoader();
    Dialog dialog = Answer(caption);
    Await(loader);
    return dialog;
  }

  Mode mode = Mode::Default;
  UpdateMode updateMode = UpdateMode::Default;
  bool prompts = false;
  int finishCount = 0;
  std::vector<AppState::DownloadData> choices;
};

TEST_F(DataLoaderTest, FetchesEverythingOnceAndThenWhatHasChanged) {
  RestartAndLoad();
  ExpectAllLoaded();
  EXPECT_THAT(Fetched(), SizeIs(kCollectionCount));
  EXPECT_THAT(Stored(), ElementsAre("HOME1", "INTRO1"));

  RestartAndLoad();
  ExpectAllLoaded();
  EXPECT_THAT(Fetched(), IsEmpty());
  EXPECT_EQ(CountRequests("/download/"), 0U);

  // The requests that a change to each server document should cause, and no others. Together they
  // are the fourteen of a full load. The pages bring the tags and the download points with them,
  // and the teams bring their events.
  const std::map<std::string, Names> changes{
      {"en_US/pages.json", {"v2/pages", "apptagnodes", "appdownloadnodes"}},
      {"en_US/i18n.json", {"i18n"}},
      {"appPreferences.json", {"appprefs"}},
      {"templatePreferences.json", {"v2/pagenodeprefs"}},
      {"players/ana/nodesNotAllowed.json", {"v2/nodes-not-allowed"}},
      {"players/ana/activities.json", {"activity/answers"}},
      {"players/ana/progressOnNodes.json", {"progress/pagenode"}},
      {"players/ana/progressOnObjects.json", {"progress/pageobject"}},
      {"players/ana/preferences.json", {"v2/prefs/"}},
      {"players/ana/preferencesByNode.json", {"v2/prefsbypagenode"}},
      {"players/ana/teams.json", {"v2/teams", "v2/events"}}};
  for (const auto& [document, expected] : changes) {
    const std::string held = server.Get(document);
    // Puts the same content back, so it is the document's new stamp and not a difference in its
    // text that calls for the fetch. A document the server does not hold yet gets an empty
    // collection.
    server.Put(document, held.empty() ? R"({"collection":[]})" : held);
    RestartAndLoad();
    EXPECT_EQ(Fetched(), expected) << document;
  }
}

TEST_F(DataLoaderTest, FetchesADamagedFileAgainWhateverItsStamp) {
  RestartAndLoad();
  const std::string root = app().appFolder() + '/', own = app().playerFolder() + '/';
  // Pairs each file on the device with the request that restores it. The record of finished
  // downloads has none, so for that one it is enough that the load succeeds and the file regains
  // its size.
  const std::map<std::string, std::string> requestOf{
      {root + "en_US/pages.json", "v2/pages"},
      {root + "en_US/i18n.json", "i18n"},
      {root + "nodesTags.json", "apptagnodes"},
      {root + "nodesDownloadPoints.json", "appdownloadnodes"},
      {root + "appPreferences.json", "appprefs"},
      {root + "templatePreferences.json", "v2/pagenodeprefs"},
      {own + "nodesNotAllowed.json", "v2/nodes-not-allowed"},
      {own + "playerActivities.json", "activity/answers"},
      {own + "playerProgressOnNodes.json", "progress/pagenode"},
      {own + "playerProgressOnObjects.json", "progress/pageobject"},
      {own + "playerPreferences.json", "v2/prefs/"},
      {own + "playerPreferencesByNode.json", "v2/prefsbypagenode"},
      {own + "playerTeams.json", "v2/teams"},
      {own + "playerTeamsEvents.json", "v2/events"},
      {root + "en_US/nodesDownloadFinished.json", ""}};
  for (const auto& [path, request] : requestOf) {
    SCOPED_TRACE(path);
    const std::string sound = IOUtils::ReadFile(path);
    // Half a file can no longer be read as JSON, while the stamp still says that it is up to date.
    IOUtils::WriteFile(path, sound.substr(0, sound.size() / 2));
    RestartAndLoad();
    ExpectAllLoaded();
    // Up to three requests are accepted, since the pages, tags and download points are fetched
    // together.
    if (!request.empty()) EXPECT_THAT(Fetched(), AllOf(Contains(request), SizeIs(Le(3))));
    EXPECT_THAT(IOUtils::ReadFile(path), SizeIs(sound.size()));
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
  }
}

TEST_F(DataLoaderTest, WorksFromTheDeviceWithoutAServer) {
  // The first start has neither server nor stored files. The load still reports its end, but
  // without pages.
  server.setOnline(false);
  RestartAndLoad();
  EXPECT_EQ(finishCount, 1);
  EXPECT_FALSE(app().pageCollection());
  EXPECT_THAT(TakeLog(LogLevel::Warning), Contains("Could not deserialize page data from disk."));

  server.setOnline(true);
  RestartAndLoad();
  // The online run in between has filled the device, so the same lack of a server now goes
  // unnoticed.
  server.setOnline(false);
  RestartAndLoad();
  ExpectAllLoaded();
  EXPECT_FALSE(app().NodeHasUpdates(2));
  TakeErrors();
}

TEST_F(DataLoaderTest, EmptyAnswersWipeNothing) {
  RestartAndLoad();
  // Without stamps the loader asks for everything again although the files are in place, which
  // gives the empty answers a chance to replace them.
  ChangeStamps::ClearAll();
  server.Put("en_US/i18n.json", server.Get("en_US/i18n.json"));
  Restart();
  Await(app().InitApp());
  server.Answer({.piece = "v2/pages"}, {200, "{}"});
  server.Answer({.piece = "GET ", .times = Dev::Match::kAlways}, {200, ""});
  Await(app().InitDataLoader());
  ExpectAllLoaded();
  // The faults still hold here, so this run shows that the files on the device were not emptied
  // either.
  RestartAndLoad();
  ExpectAllLoaded();
  EXPECT_THAT(app().appData->langs, SizeIs(2));
  // Those of the learner's records are not such records, and are refused as such.
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("The answer is not the one expected.")));

  server.ClearFaults();
  RestartAndLoad();
  // All fourteen are asked for once more: an empty answer must not be stamped as received, or the
  // real content would not be fetched afterwards.
  EXPECT_THAT(Fetched(), SizeIs(kCollectionCount));
}

TEST_F(DataLoaderTest, TheContentStampWaitsForAllThreeFiles) {
  // The name is captured by value because the check is called long after this function has
  // returned. A commit is refused by the end of the file's path, so the transfer itself goes
  // through.
  const auto failSaving = [](std::string name) {
    files().failIf = [name](const FileOperation& step) {
      return step.kind == FileOperation::Kind::Commit && step.path.ends_with(name);
    };
  };
  // Three faults in the requests and three in saving the files, so that each of the three parts
  // fails once in each way.
  const std::vector<std::function<void()>> faults{
      [&] { server.Refuse({"v2/pages"}); },         [&] { server.Refuse({"apptagnodes"}); },
      [&] { server.Garble({"appdownloadnodes"}); }, [&] { failSaving("pages.json"); },
      [&] { failSaving("nodesTags.json"); },        [&] { failSaving("Points.json"); }};
  RestartAndLoad();
  for (std::uint32_t version = 2; const auto& fault : faults) {
    PublishCourse(version);
    Restart();
    // Set after the restart and before the load, so that it meets the fetch of the new version.
    fault();
    Load();
    ExpectAllLoaded();
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
    RestartAndLoad();
    // One part failed and two may have arrived, yet all three are fetched again. Had the stamp
    // been kept with the first success, the failed part would stay at the old version.
    EXPECT_THAT(Fetched(), ElementsAre("v2/pages", "apptagnodes", "appdownloadnodes")) << version;
    EXPECT_EQ(app().FindPageByNode(1)->version, version++);
  }
}

TEST_F(DataLoaderTest, UnsentWorkOutlivesFailedPostsAndTheFetch) {
  // Both the progress and the preference are recorded before the load and have not been sent. The
  // server holds another node and another colour, so a fetch that simply replaced the local data
  // would lose them.
  ProgressManager::AddProgressNodeItem(3);
  TavioPlayerPrefs::SetString("colour", "green");
  server.Put("players/ana/preferences.json", R"({"collection":[{"key":"colour","value":"red"}]})");
  // Three refusals use up the attempts of one load.
  server.Refuse({.piece = "POST /tavio/player/progress", .times = 3});
  server.Refuse({.piece = "POST /tavio/player/v2/prefs", .times = 3});
  RestartAndLoad();
  EXPECT_EQ(CountRequests("POST /tavio/player/progress"), 3U);
  // The server's node 2 and the unsent node 3.
  EXPECT_THAT(ProgressManager::progressNodeCollection().collection, SizeIs(2));
  EXPECT_EQ(TavioPlayerPrefs::GetString("colour", ""), "green");
  // A single report carries both unsent items. Its quotes are escaped because the data is JSON
  // inside a JSON string.
  EXPECT_THAT(BodiesSentTo("/exception/"),
              ElementsAre(AllOf(HasSubstr("Reached max attempts of posting dirty data."),
                                HasSubstr(R"(\"pageNodeId\":3)"), HasSubstr("green"))));
  // The log may say that posting failed, but must not contain the learner's name.
  EXPECT_THAT(TakeErrors(), AllOf(Contains(HasSubstr("Reached max")), Each(Not(HasSubstr("ana")))));

  // One refusal fewer than there are attempts, so the third post gets through and no report is
  // sent.
  server.Refuse({.piece = "POST /tavio/player/progress", .times = 2});
  RestartAndLoad();
  EXPECT_THAT(server.Get("players/ana/progressOnNodes.json"), HasSubstr(R"("pageNodeId":3)"));
  EXPECT_THAT(server.Get("players/ana/preferences.json"), HasSubstr("green"));
  EXPECT_EQ(CountRequests("/exception/"), 0U);
  // What the learner's own posts changed on the server is not fetched back.
  EXPECT_THAT(Fetched(), IsEmpty());
  TakeErrors();
}

TEST_F(DataLoaderTest, WhateverTheServerDoesWithItsPostsTheLoadEndsSoonAndKeepsTheirItems) {
  const struct {
    const char* server;
    std::function<void(Dev::DevServer&)> fault;
    double seconds;
    // How long the load may take, and how many posts of progress it may try. A server that stays
    // silent is tried once, as a repeat would double the wait; one that is known to be away is not
    // tried at all.
    std::size_t posts;
  } cases[] = {
      {"never answers",
       [](auto& server) { server.Stall({.piece = "POST ", .times = Dev::Match::kAlways}); }, 21, 1},
      // Three tries, and one more once a fetch is answered: to the player, the server is back.
      {"hangs up",
       [](auto& server) {
         server.Cut({.piece = "POST ", .times = Dev::Match::kAlways}, Dev::When::BeforeActing);
       },
       2, 4},
      {"refuses",
       [](auto& server) { server.Refuse({.piece = "POST ", .times = Dev::Match::kAlways}); }, 2, 3},
      {"is away", [](auto& server) { server.setOnline(false); }, 2, 0},
  };
  Load();
  for (const auto& [behaviour, fault, seconds, posts] : cases) {
    SCOPED_TRACE(behaviour);
    ProgressManager::AddProgressNodeItem(3);
    // The name of the case serves as the value, so a value left from an earlier round cannot pass
    // for this one.
    TavioPlayerPrefs::SetString("colour", behaviour);
    Restart();
    server.ForgetReceived();
    fault(server);
    Await(app().InitApp());
    const RoutineHandle loader = app().InitDataLoader();
    // Waits with a limit, so that a load that hangs fails the test at its own case.
    EXPECT_TRUE(AdvanceUntil([&] { return !loader.isRunning(); }, seconds));
    EXPECT_EQ(finishCount, 1);
    EXPECT_TRUE(app().FindPageByNode(1));
    EXPECT_EQ(CountRequests("POST /tavio/player/progress"), posts);
    EXPECT_EQ(TavioPlayerPrefs::GetString("colour", ""), behaviour);
    // The unsent value has to be in the file too, where it outlasts the end of the app.
    EXPECT_THAT(IOUtils::ReadFile(TavioPlayerPrefs::playerPrefsDataFilePath()),
                HasSubstr(behaviour));

    server.ClearFaults();
    server.setOnline(true);
    // With the faults gone, the kept items must still count as unsent and reach the server.
    Await(app().PostAllDirtyData());
    EXPECT_THAT(server.Get("players/ana/preferences.json"), HasSubstr(behaviour));
    EXPECT_THAT(server.Get("players/ana/progressOnNodes.json"), HasSubstr(R"("pageNodeId":3)"));
    TakeErrors();
  }
}

TEST_F(DataLoaderTest, AFullDiskSaysThatTheDownloadStopped) {
  Restart();
  files().failIf = [](const FileOperation& step) {
    // One download gets as far as its transfer.
    return step.kind == FileOperation::Kind::Append && !step.path.ends_with("HO/.nomedia");
  };
  Await(app().InitApp());
  const RoutineHandle loader = app().InitDataLoader();
  EXPECT_EQ(Answer("app.cancel").title, "app.download.stopped");
  Await(loader);
  EXPECT_EQ(finishCount, 0);
  EXPECT_EQ(Service<FallbackMessage>().message, "app.missing.page.contents");
  // The pages are usable in this run although they could not be saved.
  EXPECT_TRUE(app().FindPageByNode(1));
  // The errors name the files concerned without showing the learner's folder.
  EXPECT_THAT(TakeErrors(),
              AllOf(Contains(HasSubstr("nodesNotAllowed.json")), Each(Not(HasSubstr("/ANA/")))));

  RestartAndLoad();
  // Nothing from the failed run counts as received, so the next one starts from the beginning.
  EXPECT_THAT(Fetched(), SizeIs(kCollectionCount));
  EXPECT_THAT(Stored(), ElementsAre("HOME1", "INTRO1"));
}

// The connection goes after the pages have come: the learner is told, may try again, and is left
// on a screen that tries the whole load again, which works once the connection is back.
TEST_F(DataLoaderTest, AFirstDownloadCutOffSaysSoAndRecoversWhenTheConnectionReturns) {
  Restart();
  server.Cut({"/download/", 0, Dev::Match::kAlways}, Dev::When::BeforeActing);
  Await(app().InitApp());
  const RoutineHandle loader = app().InitDataLoader();
  // The fault is still in place, so trying again ends in the same dialog, which is then cancelled.
  const Dialog stopped = Answer("app.retry");
  EXPECT_EQ(stopped.title, "app.download.stopped");
  EXPECT_EQ(stopped.message, "app.download.stopped.message");
  EXPECT_EQ(Answer("app.cancel").title, "app.download.stopped");
  Await(loader);
  EXPECT_EQ(finishCount, 0);
  const FallbackMessage fallback = Service<FallbackMessage>();
  // The test stops here if the screen has no action, since a way to try again is the point of it.
  ASSERT_TRUE(fallback.actionCallback);
  EXPECT_EQ(fallback.message, "app.missing.page.contents");
  EXPECT_EQ(fallback.actionName, "app.retry");
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("Empty reply from server")));

  // What the retry of the fallback screen starts, through the loader's scene.
  server.ClearFaults();
  // No restart comes before this: the same app has to be able to load a second time.
  Await(app().InitDataLoader());
  EXPECT_EQ(finishCount, 1);
  EXPECT_THAT(Stored(), ElementsAre("HOME1", "INTRO1"));
  EXPECT_THAT(dialogs().open, IsEmpty());
  // Without the screens, the fallback scene has no script of its own here.
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("FallbackSceneManager")));
}

// A page of the branch that the loader is fetching waits for those files instead of offering them.
// One of another branch is offered its own download, as at any other time.
TEST_F(DataLoaderTest, APageOpenedDuringTheFirstDownloadWaitsForItsBranch) {
  Restart();
  Await(app().InitApp());
  server.Stall({"/download/INTRO1"});
  const RoutineHandle loader = app().InitDataLoader();
  // Makes sure that the download is under way before a page is opened; otherwise the test could
  // pass without any waiting.
  ASSERT_TRUE(AdvanceUntil([this] { return server.stalledCount() == 1; }));

  // Node 3 lies outside the branch being fetched, so its dialog appears at once and the overlay
  // goes when it is cancelled.
  ASSERT_TRUE(app().LoadPageByNode(3, {}));
  EXPECT_EQ(Answer("app.cancel").title, "app.download");
  EXPECT_TRUE(AdvanceUntil([] { return !overlay().isShown; }));

  ASSERT_TRUE(app().LoadPageByNode(2, {}));
  // Long enough for a dialog to come up if one were going to. The node is still 0, so no page has
  // opened behind the overlay.
  Advance(5);
  EXPECT_FALSE(dialogs().isShowing());
  EXPECT_TRUE(overlay().isShown);
  EXPECT_EQ(app().currentNodeId, 0U);

  server.Release();
  Await(loader);
  EXPECT_TRUE(AdvanceUntil([] { return !overlay().isShown; }));
  EXPECT_EQ(app().currentNodeId, 2U);
  EXPECT_FALSE(dialogs().isShowing());
  EXPECT_THAT(Stored(), ElementsAre("HOME1", "INTRO1"));
  // One for each of the two files: the page that waited has not started a download of its own.
  EXPECT_EQ(CountRequests("/download/"), 2U);
}

TEST_F(DataLoaderTest, APageOfANewRunDoesNotWaitForTheDownloadOfTheOldOne) {
  // The second language uses a file that the old run is not fetching, so a page waiting for that
  // run would wait for something that brings it nothing.
  server.Put("pt_BR/pages.json",
             Json::Write(PageCollection{
                 1,
                 {TestPage{1, 0, {"CASA1"}}.Build(), TestPage{2, 1, {"CASA1"}}.Build(),
                  TestPage{3, 1, {"MENU1"}}.Build(), TestPage{4, 3, {"LESSON1"}}.Build()}}));
  server.Put("files/CASA1", std::string(TestPage::kFileSize, 'x'));
  Restart();
  Await(app().InitApp());
  server.Stall({"/download/INTRO1"});
  app().InitDataLoader();
  // The old run has to be held in the middle of its download when the new one begins.
  ASSERT_TRUE(AdvanceUntil([this] { return server.stalledCount() == 1; }));

  // The new run lets the learner choose, so it starts no download of its own.
  app().SetCurrentLanguage("pt_BR");
  app().contentUpdateMode = UpdateMode::SelectionWindow;
  Await(app().InitDataLoader());
  ASSERT_TRUE(app().LoadPageByNode(2, {}));
  Advance(2);
  // The old download is still stalled here, so a dialog within two seconds shows that the page did
  // not wait for it.
  ASSERT_TRUE(dialogs().isShowing()) << "The page waits for the old run's download.";
  EXPECT_EQ(Answer("app.cancel").title, "app.download");
  server.Release();
}

TEST_F(DataLoaderTest, LiveModeKeepsNothing) {
  mode = Mode::Live;
  for (int start = 0; start < 2; ++start) {
    RestartAndLoad();
    ExpectAllLoaded();
    // The second start fetches as much as the first, because nothing was kept. Thirteen of the
    // fourteen remain: without downloads, no download points are needed.
    EXPECT_THAT(Fetched(), AllOf(SizeIs(kCollectionCount - 1), Not(Contains("appdownloadnodes"))));
    EXPECT_EQ(CountRequests("appstats"), 0U);
    EXPECT_THAT(Stored(), IsEmpty());
    EXPECT_FALSE(files().FolderExists("apps"));
  }
}

TEST_F(DataLoaderTest, CachedOnlineModeDownloadsTheWholeApp) {
  mode = Mode::CachedOnline;
  prompts = true;
  RestartAndLoad();
  ExpectAllLoaded();
  EXPECT_THAT(Fetched(), Not(Contains("appdownloadnodes")));
  // All four files of the course, where the default mode stores the two of the first branch.
  EXPECT_THAT(Stored(), ElementsAre("HOME1", "INTRO1", "LESSON1", "MENU1"));
  RestartAndLoad();
  EXPECT_THAT(Fetched(), IsEmpty());
  PublishCourse(2);
  RestartAndLoad();
  // Four files of the new version beside the four of the old one.
  EXPECT_THAT(Stored(), SizeIs(8));
}

TEST_F(DataLoaderTest, PackedModeNeedsTheServerOnlyForTheLearner) {
  // Gives the server these two documents, so that the loop below has something to pack.
  server.Put("nodesTags.json", "[]");
  server.Put("templatePreferences.json", "{}");
  for (const std::string name : {"appData.json", "appPreferences.json", "templatePreferences.json",
                                 "nodesTags.json", "en_US/pages.json", "en_US/i18n.json"}) {
    packedFolder().Put("Apps/DE/DEMO/" + name, server.Get(name));
  }
  mode = Mode::PreCachedOffline;
  // The pages come from the package, so even a first start without a connection has them.
  server.setOnline(false);
  RestartAndLoad();
  EXPECT_EQ(finishCount, 1);
  EXPECT_TRUE(app().FindPageByNode(4));
  TakeErrors();

  server.setOnline(true);
  RestartAndLoad();
  ExpectAllLoaded();
  // The eight requests for the learner remain; the six for the app are answered by the package.
  EXPECT_THAT(Fetched(), ElementsAre("v2/nodes-not-allowed", "activity/answers",
                                     "progress/pagenode", "progress/pageobject", "v2/prefs/",
                                     "v2/prefsbypagenode", "v2/teams", "v2/events"));
  EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(DataLoaderTest, WithoutAUserOnlyTheAppIsFetched) {
  app().currentUsername.clear();
  Load();
  // These are the app's six requests; without a user there is nobody to ask the other eight for.
  EXPECT_THAT(Fetched(), ElementsAre("v2/pages", "apptagnodes", "appdownloadnodes", "appprefs",
                                     "v2/pagenodeprefs", "i18n"));
  EXPECT_FALSE(app().checkNotificationsCoroutine.isRunning());
  EXPECT_FALSE(app().checkMessengerCoroutine.isRunning());
}

TEST_F(DataLoaderTest, ANewRunTakesThePlaceOfTheOldOne) {
  server.Put("pt_BR/pages.json", Json::Write(PageCollection{9, {TestPage{9}.Build()}}));
  Restart();
  Await(app().InitApp());
  // Holds the old run at its first request, so that its answer arrives after the new run has
  // ended.
  server.Stall({"v2/pages"});
  app().InitDataLoader();
  Advance(1);
  app().SetCurrentLanguage("pt_BR");
  Await(app().InitDataLoader());
  server.Release();
  Advance(1);
  // The late answer must neither report a second end nor put the old language's pages in place of
  // the new ones.
  EXPECT_EQ(finishCount, 1);
  EXPECT_EQ(app().pageCollection()->rootPageNodeId, 9U);
  EXPECT_EQ(AppState::GetI18n("language"), "pt_BR");
}

TEST_F(DataLoaderTest, AllVisitedAlsoUpdatesEarlierDownloads) {
  updateMode = UpdateMode::AllVisited;
  RestartAndLoad();
  EXPECT_THAT(Stored(), ElementsAre("HOME1", "INTRO1"));
  // Node 3 is not fetched by the loader itself. This download makes it one that was made earlier,
  // which the next run then has to update along with the first branch.
  Await(app().DownloadPageNode(3, false, {}));
  PublishCourse(2);
  RestartAndLoad();
  EXPECT_THAT(Stored(), IsSupersetOf({"HOME2", "INTRO2", "MENU2", "LESSON2"}));
}

TEST_F(DataLoaderTest, TheSelectionWindowListsWhatMayBeOpened) {
  updateMode = UpdateMode::SelectionWindow;
  // Four points for four cases: nodes 1 and 3 can be offered, 4 is barred to the learner and 8 has
  // no page.
  server.Put("nodesDownloadPoints.json", R"({"collection":[{"pageNode":1,"downloadPoints":"1,2"},
      {"pageNode":3,"downloadPoints":"3"},{"pageNode":4,"downloadPoints":"4"},{"pageNode":8}]})");
  RestartAndLoad();
  // The load waits for the choice and has not ended. The barred node is left out without a word,
  // while the unknown one is logged.
  EXPECT_EQ(finishCount, 0);
  EXPECT_THAT(Stored(), IsEmpty());
  EXPECT_THAT(choices,
              ElementsAre(FieldsAre(app().FindPageByNode(1), "Home", false, SizeIs(2), 2000),
                          FieldsAre(_, "Node 00003", false, SizeIs(1), 1000)));
  EXPECT_THAT(TakeErrors(), ElementsAre("Could not find page with node id 8"));

  Await(app().DownloadPageNodes({1, 3}, false, {}));
  // With both choices downloaded there is nothing to offer, so the load ends by itself.
  RestartAndLoad();
  EXPECT_EQ(finishCount, 1);
  EXPECT_THAT(choices, IsEmpty());
  TakeErrors();

  PublishCourse(2);
  EXPECT_EQ(RestartAndAnswer("app.update.now").message, "app.updateLater.missing.contents");
  EXPECT_THAT(choices, ElementsAre(FieldsAre(_, _, true, _, _), FieldsAre(_, _, false, _, _)));

  // Once node 1 is up to date, the rest can be put off: the answer ends the load without listing
  // any choices.
  Await(app().DownloadPageNode(1, false, {}));
  EXPECT_EQ(RestartAndAnswer("app.remind.next.time").title, "app.download.available");
  EXPECT_THAT(choices, IsEmpty());
  EXPECT_EQ(finishCount, 1);
}

TEST_F(DataLoaderTest, AnUpdateCanBePutOffForSomeDays) {
  prompts = true;
  SetSnoozeDays(2);
  RestartAndLoad();
  PublishCourse(2);
  EXPECT_EQ(RestartAndAnswer("app.remind.later").message, "app.update.later.missing.contents");
  EXPECT_THAT(Fetched(), IsEmpty());

  // One of the two days has passed, so the update is neither offered nor fetched.
  clock().Advance(TimeSpan::FromSeconds(24 * 3600));
  RestartAndLoad();
  ExpectAllLoaded();
  EXPECT_THAT(Fetched(), IsEmpty());

  // The learner's own records are no update.
  Await(app().PostAndDeleteAllDirtyData());
  RestartAndLoad();
  ExpectAllLoaded();
  EXPECT_EQ(app().FindPageByNode(1)->version, 1U);

  // Together with the first day this makes 48 hours, the full two days, and the question comes
  // back.
  clock().Advance(TimeSpan::FromSeconds(24 * 3600));
  RestartAndAnswer("app.update.now");
  EXPECT_EQ(app().FindPageByNode(1)->version, 2U);

  PublishCourse(3);
  // A stored value that cannot be read as a date must not stop the load, which goes on with the
  // version it has.
  settings().SetString(app().updateSnoozeKey(), "no date");
  RestartAndLoad();
  EXPECT_EQ(app().FindPageByNode(1)->version, 2U);
  // Without readable pages there is nothing to stay with, so the new version is fetched although
  // the update was being held back.
  IOUtils::WriteFile(app().appFolder() + "/en_US/pages.json", "");
  RestartAndLoad();
  EXPECT_EQ(app().FindPageByNode(1)->version, 3U);
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
