/*
 * Drives the app through its pages and checks the history, the dialogs and the scene that result.
 * The fixture builds four nodes, 1 at the root with 2 and 4 below it and 3 below 2, and stores the
 * one file they need. Tests move with Open(), Do() or the back key, let the app settle, and
 * compare History() and the list of finished pages. Several moves end in a dialog, which has to be
 * answered before the next move can start.
 */
#include <stack>
#include <utility>

#include "app/controller_test.h"
#include "foundation/io_utils.h"
#include "records/progress/progress_manager.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class NavigationTest : public ControllerTest {
 protected:
  NavigationTest() {
    AddPage(1);
    // Node 2 alone has a file, so it is the page that can be made to need a download.
    AddPage(2, 1).pageObjects = {ObjectOf(1, {FileContent(1, "aa")})};
    AddPage(3, 2);
    AddPage(4, 1);
    UsePages();
    // With the file in place node 2 opens without a question, until a test deletes it.
    dataFolder().Put(FileOfNode2(), "bytes");
  }

  static std::string FileOfNode2() { return AppState::GetFileServerPersistentDataPath("aa", ""); }

  // The nodes behind, the current one and those ahead: "1 2 [3] 4".
  static std::string History() {
    // A page's id is its node's id plus 100, so taking off 100 gives the node. Both stacks are
    // copied before they are popped, which leaves the app's own history whole.
    std::string text = fmt::format("[{}]", app().currentPageId - 100);
    for (auto back = app().pageBackHistory; !back.empty(); back.pop()) {
      // The top of this stack is the page left last, so each older one goes in front of the text.
      text = fmt::format("{} {}", back.top() - 100, text);
    }
    for (auto ahead = app().pageForwardHistory; !ahead.empty(); ahead.pop()) {
      text += fmt::format(" {}", ahead.top() - 100);
    }
    return text;
  }

  void Do(void (AppController::*move)()) {
    (app().*move)();
    Settle();
  }
  void Answer(const std::string& button) {
    dialogs().Press(button);
    Advance(2);
  }
};

// Each step starts from the history the one before has left. Opening the current page again adds
// no entry, a discarded page drops out when the next one opens, and opening a page clears those
// ahead. Going up or to the root adds an entry and does not step back.
TEST_F(NavigationTest, KeepsTheHistory) {
  const auto open = [this](int node) { return [this, node] { Open(node); }; };
  const auto move = [this](auto operation) { return [this, operation] { Do(operation); }; };
  const std::pair<std::function<void()>, std::string> steps[] = {
      {open(1), "[1]"},
      {open(2), "1 [2]"},
      {open(2), "1 [2]"},
      {open(3), "1 2 [3]"},
      {move(&AppController::GoBackInHistory), "1 [2] 3"},
      {move(&AppController::GoBackInHistory), "[1] 2 3"},
      {move(&AppController::GoForwardInHistory), "1 [2] 3"},
      {move(&AppController::NotifyDiscardCurrentPageFromHistoryTop), "1 [2] 3"},
      {open(4), "1 [4]"},
      {move(&AppController::GoForwardInHistory), "1 [4]"},
      {open(3), "1 4 [3]"},
      {move(&AppController::GoUp), "1 4 3 [2]"},
      {move(&AppController::GoToRoot), "1 4 3 2 [1]"},
      {move(&AppController::GoUp), "1 4 3 2 [1]"},
  };
  for (const auto& [step, history] : steps) {
    step();
    // Stops at the first difference, since the steps after it would differ too.
    ASSERT_EQ(History(), history);
  }
  // Eleven of the fourteen steps open a page. The discard, the move forward with nothing ahead and
  // the move up from the root do not.
  EXPECT_THAT(finished, ElementsAre(1, 2, 2, 3, 2, 1, 2, 4, 3, 2, 1));
  EXPECT_EQ(ProgressManager::progressNodeCollection().collection.size(), finished.size());
  EXPECT_FALSE(overlay().isShown);
}

TEST_F(NavigationTest, WhileAPageOpensLinksAreIgnoredAndMovesWait) {
  Open(1);
  Open(2);
  EXPECT_TRUE(app().LoadPageByNode(3, "a=1"));
  EXPECT_TRUE(overlay().isShown);
  // The link is dropped although the call returns true; the parameters remain those of node 3.
  EXPECT_TRUE(app().LoadPageByNode(4, "b=2"));
  EXPECT_EQ(app().currentLinkParams, "a=1");
  for (int i = 0; i < 3; ++i) app().GoBackInHistory();
  Settle();
  // The three moves back ran once node 3 was open: to 2, to 1, and the last, with nothing behind
  // it, left the dialog counted below.
  EXPECT_EQ(History(), "[1] 2 3");
  EXPECT_EQ(app().currentLinkParams, "");
  EXPECT_EQ(dialogs().open.size(), 1);
  EXPECT_FALSE(overlay().isShown);
}

TEST_F(NavigationTest, AMoveThatEndsEarlyChangesNothing) {
  for (const auto& [move, isBack] : {std::pair(&AppController::GoBackInHistory, true),
                                     std::pair(&AppController::GoForwardInHistory, false)}) {
    Start();
    UsePages();
    for (const int node : {1, 2, 3}) Open(node);
    // Going forward starts from node 1 and going back from node 3, so node 2 is the target both
    // times.
    for (int i = 0; i < 2 && !isBack; ++i) Do(&AppController::GoBackInHistory);
    const std::string before = History();
    const auto expectNoChange = [&] {
      EXPECT_EQ(History(), before);
      EXPECT_FALSE(overlay().isShown || app().isLoadingPage);
    };

    app().setNodesNotAllowedCollection(
        std::make_shared<NodesNotAllowedCollection>(NodesNotAllowedCollection{{2}}));
    Do(move);
    EXPECT_EQ(dialogs().open.at(0).title, "app.access.denied");
    Answer("OK");
    expectNoChange();
    app().setNodesNotAllowedCollection(nullptr);

    // The file is gone and the page has a new version, so the move now has to ask for a download.
    IOUtils::DeleteFile(FileOfNode2());
    ++pages.collection[1]->version;
    Do(move);
    EXPECT_EQ(dialogs().open.at(0).title, "app.download");
    EXPECT_EQ(History(), before);
    Answer("app.cancel");
    expectNoChange();

    // The server does not have the file either.
    Do(move);
    Answer("app.resume");
    EXPECT_EQ(dialogs().open.at(0).title, "app.download.stopped");
    Answer("app.cancel");
    expectNoChange();

    Do(move);
    Answer("app.resume");
    EXPECT_TRUE(overlay().isShown);
    // The file appears on disk while the dialog is open, so trying again finds it and the move
    // ends. The next round also needs it there.
    dataFolder().Put(FileOfNode2(), "bytes");
    Answer("app.retry");
    EXPECT_EQ(History(), "1 [2] 3");
    // Two attempts reached the server in each direction: the one given up and the one tried again.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("status 404")).Times(2));
  }
}

// The page of node 3 has no file of its own, but its branch has one, which the download leaves out.
TEST_F(NavigationTest, ABranchWhoseDownloadStopsIsNotOpenedAsIfItWereWhole) {
  // The points are changed in a copy, which then replaces the app's collection. Node 3's point now
  // holds nodes 3 and 2, so opening 3 needs the file of 2.
  auto points = std::make_shared<DownloadPointsCollection>(*app().downloadPointsCollection());
  points->collection[2] = {3, "3,2"};
  app().setDownloadPointsCollection(points);
  Open(4);
  IOUtils::DeleteFile(FileOfNode2());
  ++pages.collection[2]->version;
  server.Cut({"/download/", 0, Dev::Match::kAlways}, Dev::When::BeforeActing);
  EXPECT_TRUE(app().LoadPageByNode(3, {}));
  Settle();
  ASSERT_EQ(dialogs().open.size(), 1U);
  EXPECT_EQ(dialogs().open.at(0).title, "app.download");
  Answer("app.resume");
  ASSERT_EQ(dialogs().open.size(), 1U);
  EXPECT_EQ(dialogs().open.at(0).title, "app.download.stopped");
  Answer("app.cancel");
  EXPECT_EQ(History(), "[4]");
  EXPECT_FALSE(overlay().isShown || app().isLoadingPage);

  server.ClearFaults();
  // The server has no such file, so it is put on disk; the page then opens without a question.
  dataFolder().Put(FileOfNode2(), "bytes");
  EXPECT_TRUE(app().LoadPageByNode(3, {}));
  Settle();
  EXPECT_EQ(History(), "4 [3]");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Empty reply from server")));
}

TEST_F(NavigationTest, TheBackKeyGoesBackAndThenOffersToQuit) {
  Open(1);
  Open(2);
  // Either flag alone is enough to make the key do nothing.
  for (bool* held : {&app().lockBackLocation, &app().removeDeviceBackLocation}) {
    *held = true;
    PressKey(Key::Escape);
    Settle();
    *held = false;
  }
  EXPECT_EQ(History(), "1 [2]");
  // The first press goes back to node 1. The second finds nothing behind and asks, and the app
  // quits only when the button is pressed.
  for (int i = 0; i < 2; ++i) {
    PressKey(Key::Escape);
    Settle();
  }
  EXPECT_EQ(History(), "[1] 2");
  EXPECT_FALSE(shell().hasQuit);
  Answer("Exit");
  EXPECT_TRUE(shell().hasQuit);
}

TEST_F(NavigationTest, AButtonSignsOutAndTheBackKeyDoesNotLeadInAgain) {
  app().appData = std::make_shared<AppData>();
  UsePages(R"(
- Canvas: {}
  children: [{name: Leave, Image: {}, Button: {onClick: AppController.CallPlayerLogout}}]
)");
  Open(1);
  Open(2);
  Click("Leave");
  ASSERT_TRUE(AdvanceUntil([] { return scene() == "Welcome"; }));
  // The history still came from a signed-in session, so the key must not open one of its pages.
  PressKey(Key::Escape);
  Settle();
  EXPECT_EQ(scene(), "Welcome");
}

TEST_F(NavigationTest, WithoutItsTemplateAPageStaysInTheSceneShown) {
  Open(1);
  const Ref<SceneObject> shown = &Find("Page");
  app().templateIndex[3] = "Nowhere";
  // 0 stands for no template and raises no dialog. 2 and 3 raise one each, 3 because its scene
  // file does not exist. The page counts as opened in all three cases.
  for (const std::uint64_t templateId : {0, 2, 3}) {
    pages.collection[3]->templateData.id = templateId;
    Open(4);
    EXPECT_EQ(std::exchange(dialogs().open, {}).size(), templateId == 0 ? 0 : 1);
  }
  // The object from the first page is still alive, so the scene was never replaced.
  EXPECT_TRUE(shown);
  EXPECT_THAT(finished, ElementsAre(1, 4, 4, 4));
  // 101 is the id of a page, not of a node, so looking it up as a node fails.
  EXPECT_FALSE(app().LoadPage(7, {}) || app().LoadPageByNode(101, {}));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nowhere.yaml"), "Could not find page with id 7",
                                        "Could not find page with node id 101"));
}

TEST_F(NavigationTest, APageOpensFromABundle) {
  pages.collection[0]->templateData.id = 0;
  const auto bundle = SceneBundle::Load("Bundled: [{name: Inside}]", "bundle");
  Await(app().LoadPageFromAssetBundle(bundle, pages.collection[0]));
  EXPECT_EQ(scene(), "Bundled");
  EXPECT_THAT(finished, ElementsAre(1));
  // The bundle has no scenes left once the page is open.
  EXPECT_TRUE(bundle->scenePaths().empty());
}

TEST_F(NavigationTest, AHostOpensAPageThatOnlyTheServerHas) {
  AddPage(9);
  server.Put("pt_BR/pages.json", Json::Write(pages));
  app().contentDownloadMode = Mode::Live;
  app().SetLanguageFromServer("pt_BR");
  // The first is not a number and the second has no page; neither keeps the third from opening.
  for (const char* node : {"nine", "8", "9"}) app().LoadPageByNodeFromServer(node);
  Advance(1);
  EXPECT_THAT(finished, ElementsAre(9));
  EXPECT_THAT(TakeErrors(), Contains("\"nine\" is not a node id."));

  app().contentDownloadMode = Mode::Default;
  app().SetLanguageFromServer("en_US");
  Settle();
  EXPECT_EQ(scene(), "DataLoader");
}

}  // namespace
}  // namespace VostDigital::TavioStudio
