/*
 * Follows the player's road from the splash through sign-in and language choice to the data
 * loader, and the fallback screen where it ends when something is missing. Further cases open the
 * fallback or the data loader directly, the latter with its panel for choosing downloads. Time is
 * advanced by hand, so many checks bracket a moment between a wait that is too short and one that
 * suffices.
 */
#include <QCoreApplication>

#include "device/toolkit_texts.h"
#include "engine/core/frame_loop.h"
#include "engine/graphics/canvas_group.h"
#include "engine/scene/scene_library.h"
#include "screens/connection_status_manager.h"
#include "screens/fallback_scene_manager.h"
#include "screens/loader/data_loader_scene_manager.h"
#include "screens/overlays/build_version_overlay_behaviour.h"
#include "screens/screens_test.h"

namespace VostDigital::TavioStudio {
namespace {

using namespace testing;
using Texts = std::vector<std::string>;

// From the first scene on, with its controller.
class RoadTest : public ScreensTest {
 protected:
  void Launch() {
    // The splash brings its own controller, so the fixture's must be gone first; settling lets the
    // destruction finish.
    app().sceneObject().Destroy();
    Settle();
    Open("Splash");
  }
};

TEST_F(RoadTest, LeadsFromTheSplashToTheDataInTheChosenLanguage) {
  Launch();
  Advance(0.9);
  EXPECT_EQ(Find<CanvasGroup>("Faded").alpha(), 1);
  EXPECT_EQ(TextOf("Version"), kDebugBuild ? "v1.0.0-dev-debug" : "v1.0.0-dev");
  // With the 0.9 seconds above, the splash gives way between 1.9 and 2.4 seconds after the launch.
  EXPECT_FALSE(Reaches("Welcome", 1));
  ASSERT_TRUE(Reaches("Welcome", 0.5));

  Step();
  // Nothing is tapped before typing, so the field must have taken the focus by itself.
  Type("ana");
  PressKey(Key::Enter);
  ASSERT_TRUE(Reaches("SelectLanguage"));
  Step();
  EXPECT_EQ(RowsOf(Find("Languages")), (Texts{"en_US", "pt_BR"}));
  EXPECT_EQ(TextOf("pt_BR/Texts/Title"), "Português");
  EXPECT_EQ(Service<ToolkitTexts>().language(), "en_US");
  Tap("pt_BR");
  ASSERT_TRUE(Reaches("DataLoader"));

  // This app has no pages.
  ASSERT_TRUE(Reaches("Fallback"));
  EXPECT_EQ(AppState::GetI18n("language"), "pt_BR");
  // So Qt's own words too, as those of the file chooser.
  EXPECT_EQ(Service<ToolkitTexts>().language(), "pt_BR");
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:").toStdString(), "Procurar em:");
  // The fallback ignores clicks until it is fully shown, hence the wait before Retry.
  Advance(1.2);
  Click("Retry");
  EXPECT_TRUE(Reaches("DataLoader"));

  BuildVersionOverlayBehaviour::Destroy();
  Step();
  EXPECT_EQ(BuildVersionOverlayBehaviour::instance(), nullptr);
  TakeErrors();
}

TEST_F(RoadTest, ARetryThatEndsOnAnotherFallbackShowsThatOne) {
  server.setOnline(false);
  Launch();
  ASSERT_TRUE(Reaches("Fallback"));
  Advance(1.2);
  EXPECT_THAT(TextOf("Card/Message"), StartsWith("One or more page contents are missing."));

  server.setOnline(true);
  // Asks for version 2 while the player is 1.0.0, and gives the address that the second Retry
  // opens.
  server.Put("appData.json", R"({"id":"demo","minVersion":"2","updateUrl":"https://x.example"})");
  Click("Retry");
  // Waiting for the scene name would end at once, as it is "Fallback" already; the time lets the
  // retry run its course.
  Advance(4);
  EXPECT_EQ(TextOf("Card/Message"), "app.template.missing");
  Click("Retry");
  EXPECT_THAT(shell().opened, ElementsAre("https://x.example"));
  TakeErrors();
}

// The first page names a template that the installation does not have, or it has no template
// index at all: the box shows over the data loader's screen, the open ends, and all comes to rest.
TEST_F(RoadTest, WithoutItsTemplateTheFirstPageShowsTheBoxAndThePlayerRests) {
  for (const bool hasIndex : {true, false}) {
    // Starts each round afresh, so that the first round's pages and dialog do not reach the
    // second.
    Restart();
    if (!hasIndex) {
      // An empty collection stands for the absent index and causes the error expected at the end
      // of the loop.
      Service<SceneLibrary>().AddFile(std::string(AppState::FileNameTemplateCollection),
                                      R"({"collection":[]})");
    }
    Publish({{.node = 1, .name = "Home", .templateId = 2}});
    int finished = 0;
    app().OnLoadPageFinished.AddListener(nullptr, [&finished] { ++finished; });
    Await(app().InitApp());
    Open("DataLoader");
    ASSERT_TRUE(AdvanceUntil([] { return !dialogs().open.empty(); })) << hasIndex;
    const Dialog box = dialogs().open.front();
    EXPECT_EQ(box.title, "app.missing.template");
    EXPECT_EQ(box.message, "app.template.missing");
    EXPECT_EQ(box.first.caption, "OK");
    EXPECT_FALSE(box.second);
    dialogs().Press("OK");
    Settle();

    // Only timed waits far off are left, such as the delayed post of the visit.
    const std::optional<TimeSpan> due = Service<FrameLoop>().nextFrameDue();
    // No frame due at all counts as one a day away, so a player with nothing scheduled passes as
    // well.
    EXPECT_GT((due.value_or(TimeSpan::FromDays(1)) - clock().Uptime()).totalSeconds(), 30)
        << hasIndex;
    EXPECT_EQ(sceneName(), "DataLoader");
    // The page is current and its load counted as finished once, even though the scene never left
    // the data loader.
    EXPECT_EQ(app().currentPageId, 1001);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(overlay().isShown);
    EXPECT_EQ(TakeErrors(),
              hasIndex ? Texts{} : Texts{"Could not deserialize template indexes from disk."});
  }
}

class FallbackTest : public ScreensTest {};

TEST_F(FallbackTest, RunsItsActionOnceAndOnlyWhileFullyShown) {
  // A message alone, without an action, gives a screen without a Retry button.
  FallbackSceneManager::SetMessage("Stop");
  Open("Fallback");
  EXPECT_FALSE(IsShown("Retry"));

  int runs = 0;
  FallbackSceneManager::SetMessage("Stop", "", false, [&runs] { ++runs; });
  // This replaces the text but keeps the action given with "Stop", which is the one counted below.
  FallbackSceneManager::SetMessage("Wait", true);
  Open("Fallback");
  EXPECT_EQ(TextOf("Card/Message"), "Wait");
  EXPECT_EQ(TextOf("Retry/Label"), "Retry");
  // Clicked too early: the click is dropped and not kept for later, as three more seconds show.
  Click("Retry");
  Advance(3);
  EXPECT_EQ(runs, 0);

  // The action runs between 0.5 and 1.2 seconds after this click, and the second click in between
  // does not run it again.
  Click("Retry");
  Advance(0.5);
  EXPECT_EQ(runs, 0);
  Click("Retry");
  Advance(0.7);
  EXPECT_EQ(runs, 1);
  Advance(3);
  EXPECT_EQ(runs, 1);

  app().appData = std::make_shared<AppData>();
  // No message was set for this opening, and those of the earlier ones are not carried over.
  Open("Fallback");
  EXPECT_EQ(TextOf("Card/Message"), "");
  EXPECT_FALSE(IsShown("Retry"));
}

TEST_F(FallbackTest, TellsWhetherTheServerCanBeReached) {
  using Status = ConnectionStatusManager;
  const struct {
    Reachability network;
    int ping;
    std::string text;
    Color32 color;
  } cases[] = {{Reachability::LocalNetwork, 200, "Connected", Status::green},
               {Reachability::LocalNetwork, 503, "No Connection", Status::orange},
               {Reachability::None, 200, "No Internet", Status::red}};
  for (const auto& row : cases) {
    device().network = row.network;
    server.ForgetReceived();
    server.Answer({"/ping"}, {row.ping, "{}"});
    // Leaves only dialogs that this row causes for the check below.
    dialogs().open.clear();
    Open("Fallback");
    Advance(0.5);
    EXPECT_EQ(TextOf("State"), row.text);
    EXPECT_EQ(Find<Image>("Status").color(), ToColor(row.color));
    // The screen says what to do in the app's words; a status or the transport's text is no help.
    EXPECT_THAT(dialogs().open, IsEmpty()) << row.ping;
    // Holds in both directions: the server is pinged when there is a network, and not at all
    // without one.
    EXPECT_EQ(server.Received("/ping").empty(), row.network == Reachability::None);
  }
  TakeErrors();
}

class DataLoaderSceneTest : public ScreensTest {
 protected:
  static constexpr double kMegabyte = 1 << 20;

  DataLoaderSceneTest() {
    // Set before the restart, so that the new controller starts in the mode that shows the
    // selection panel.
    configure = [](AppController& app) {
      app.contentUpdateMode = AppState::ContentUpdateMode::SelectionWindow;
    };
    Restart();
    Publish({{.node = 1, .files = {"ROOT"}, .name = "Home"},
             {.node = 2, .parent = 1, .files = {"SEA"}, .name = "Sea"},
             {.node = 3, .parent = 1, .files = {"AIR"}, .name = "Água Viva"}},
            {{1, "1"}, {2, "2"}, {3, "3"}});
    Await(app().InitApp());
    TakeErrors();
    Open("DataLoader");
    // The panel must not appear within the first 0.9 seconds, but has to come after that.
    EXPECT_FALSE(AdvanceUntil([] { return IsShown("Panel"); }, 0.9));
    EXPECT_TRUE(AdvanceUntil([] { return IsShown("Panel"); }));
    Step();
  }

  static Texts Rows() { return RowsOf(Find("List/Content")); }
  // The cases below expect 1 when nothing is chosen, 2 when a part is and 3 when everything is.
  static int SelectAllState() {
    return Find<DownloadPanel>("Downloads").toggleAllStateButton->currentState();
  }

  // Builds a panel entry whose size is the sum of its files. The node must have been published, as
  // its page is used unchecked. Sizes are cut to whole bytes, so 0.4 MB becomes 419430.
  static AppState::DownloadData Entry(std::uint64_t node, bool isUpdate,
                                      const std::map<std::string, double>& megabytes) {
    const auto page = app().FindPageByNode(node);
    AppState::DownloadData entry{page, page->pageNode->name, isUpdate};
    for (const auto& [hash, size] : megabytes) {
      entry.contents.push_back(
          {.value = hash, .size = static_cast<std::uint64_t>(size * kMegabyte)});
      entry.size += size * kMegabyte;
    }
    return entry;
  }

  void ShowPanel(const std::vector<AppState::DownloadData>& entries) {
    Find<DataLoaderSceneManager>("DataLoader").ShowDownloadPanel(entries);
    Step();
    Step();
  }
};

TEST_F(DataLoaderSceneTest, DownloadsTheChoiceAndComesBackWhenThatIsCancelled) {
  // "Água Viva" sorts before "Home", so the accent does not push it to the end.
  EXPECT_EQ(Rows(), (Texts{"DOWNLOADS", "Água Viva", "Home", "Sea"}));
  EXPECT_FALSE(IsShown("Skip"));
  Click("Sea");
  // The first round cancels the size prompt and must come back to the panel with the choice kept;
  // the second resumes, and the download starts.
  for (const std::string answer : {"app.cancel", "app.resume"}) {
    ASSERT_TRUE(IsShown("Panel"));
    Click("Finish");
    ASSERT_TRUE(AdvanceUntil([] { return !dialogs().open.empty(); }));
    dialogs().Press(answer);
    Advance(0.5);
  }
  EXPECT_TRUE(IsShown("Progress"));
  EXPECT_FALSE(app().initialized);
  EXPECT_TRUE(AdvanceUntil([] { return app().initialized; }));
  for (const std::string hash : {"ROOT", "SEA", "AIR"}) {
    // Only the file of the page left unchosen may be missing from the requests. The root's file is
    // fetched although only "Sea" was clicked.
    EXPECT_EQ(server.Received(hash).empty(), hash == "AIR") << hash;
  }
  TakeErrors();
}

TEST_F(DataLoaderSceneTest, RestsWhileTheSizePromptWaitsForTheLearner) {
  Click("Finish");
  ASSERT_TRUE(AdvanceUntil([] { return !dialogs().open.empty(); }));
  ASSERT_TRUE(IsShown("Ring"));
  Settle();
  // An unchanged angle after five seconds shows that the ring does not turn while the prompt is
  // open.
  const float still = Find("Ring").localRotation();
  Advance(5);
  EXPECT_EQ(Find("Ring").localRotation(), still);

  dialogs().Press("app.resume");
  Step();
  Step(0.3);
  EXPECT_NE(Find("Ring").localRotation(), still);
  EXPECT_TRUE(AdvanceUntil([] { return app().initialized; }));
  TakeErrors();
}

TEST_F(DataLoaderSceneTest, AddsUpWhatIsChosenAndKeepsTheRoot) {
  // Two entries list the same file "shared", which the total must count once.
  ShowPanel({Entry(2, false, {{"shared", 3}, {"a", 1}}), Entry(1, true, {{"root", 0.4}}),
             Entry(3, false, {{"shared", 3}, {"b", 1}})});
  EXPECT_EQ(Rows(), (Texts{"UPDATES", "Home", "DOWNLOADS", "Água Viva", "Sea"}));
  EXPECT_EQ(TextOf("Sea/Size"), "4 MB");
  // Updates start out chosen and new downloads do not. The root cannot be dropped, so this click
  // leaves its 0.4 MB in the total.
  Click("Home");
  EXPECT_EQ(SelectAllState(), 2);
  EXPECT_EQ(TextOf("Finish/Label"), "Download 0.4 MB");

  // The search ignores outer spaces, case and accents. The headings stay, even over an empty
  // group.
  Enter("Search/Input", " agua ");
  EXPECT_EQ(Rows(), (Texts{"UPDATES", "DOWNLOADS", "Água Viva"}));
  Click("All");
  EXPECT_EQ(SelectAllState(), 3);
  // 0.4 + 3 + 1 + 1 is 5.4, shown as 5. Without "Sea", which the search hides, it would be 4.4, so
  // the button chooses hidden rows too.
  EXPECT_EQ(TextOf("Finish/Label"), "Download 5 MB");
  Click("All");
  // Clearing everything still keeps the root, hence 2 and not 1.
  EXPECT_EQ(SelectAllState(), 2);

  Click("Skip");
  ASSERT_TRUE(AdvanceUntil([] { return !dialogs().open.empty(); }));
  dialogs().Press("app.cancel");
  ASSERT_TRUE(Reaches("Fallback"));
  EXPECT_EQ(TextOf("Card/Message"), "app.missing.page.contents");
}

TEST_F(DataLoaderSceneTest, StatesTheTotalOrThatNothingIsChosen) {
  // Tiny sizes are raised to 0.1 MB and sizes from 1 MB on are rounded to whole ones, so 1.4 gives
  // 1 and 1.5 gives 2. From 1024 MB the unit changes: 1536 / 1024 is 1.5 GB.
  for (const auto& [megabytes, total] : std::map<double, std::string>{
           {0.01, "0.1 MB"}, {1.4, "1 MB"}, {1.5, "2 MB"}, {1024, "1 GB"}, {1536, "1.5 GB"}}) {
    ShowPanel({Entry(2, true, {{"a", megabytes}}), Entry(3, true, {})});
    EXPECT_EQ(TextOf("Finish/Label"), "Download " + total);
  }
  // The other entry has no files, so it gets no row.
  EXPECT_EQ(Rows(), (Texts{"UPDATES", "Sea"}));
  // The update came chosen, so one click leaves nothing, and the button is disabled.
  Click("Sea");
  EXPECT_EQ(SelectAllState(), 1);
  EXPECT_EQ(TextOf("Finish/Label"), "No items selected");
  EXPECT_FALSE(IsShown("Finish/Icon"));
  EXPECT_FALSE(Find<Button>("Finish").interactable());
}

}  // namespace
}  // namespace VostDigital::TavioStudio
