/*
 * Builds a small scene around a video player and a collection of two pages, then checks
 * fullscreen, the back key and the flags that a page hands to its video. ShowPage puts each flag
 * into the page's contents and binds it by id to a property of VideoControl, so a value travels
 * from the page data through the template to the control. The tests then drive the player, the
 * button or the key, and read the result from the app, the scene and the preferences kept by node.
 */
#include <map>

#include "pages/content/video_control.h"
#include "prefs/tavio_player_prefs.h"
#include "support/app/app_test.h"

namespace VostDigital::TavioStudio {
namespace {

class VideoPageTest : public AppTest {
 protected:
  VideoPageTest() {
    app().setPageCollection(std::make_shared<PageCollection>(
        PageCollection{1, {TestPage{.node = 1}.Build(), TestPage{.node = 2}.Build()}}));
    screen().shown = screen().held = Orientation::Portrait;
  }

  // The player, its controls and the page's script, whose flags the page's contents set. Its
  // video has an address from the start.
  void ShowPage(const std::string& player, const std::map<std::string, bool>& flags = {}) {
    // The page in the app's collection is changed in place, and its objects are replaced as a
    // whole, so a second call in a loop does not pile up contents from the first.
    PageData& page = *app().pageCollection()->collection[0];
    page.pageObjects = {{1, {1}, {}}};
    std::string bindings;
    std::uint64_t id = 0;
    // Ids count from 1 in the map's key order: AutoPlay and FullScreen get 1 and 2. The content
    // and its binding carry the same id, which is what joins the two.
    for (const auto& [name, value] : flags) {
      page.pageObjects[0].pageContents.push_back(
          {.id = ++id, .templateContent{id}, .value = value ? "true" : "false"});
      bindings += fmt::format(
          "{{id: {0}, propertySource: Page@VideoControl, propertyName: {1}, "
          "propertyType: System.Boolean}}, ",
          id, name);
    }
    LoadScene(R"(
- name: Page
  Canvas: {}
  CanvasScaler: {}
  VideoControl: {videoPlayer: Video, video: Page, panelbuttons: Buttons, panelfolder: Folder,
    FavoriteButton: Favorite}
  TemplateObjectBehaviour: {id: 1, propertyCollection: [)" +
              bindings + R"(]}
  children:
    - name: Video
      rect: {anchors: center, size: [160, 90]}
      TavioVideoPlayer: {videoSource: Url, videoURL: /lesson.mp4, thumbnail: pictures/logo.png,
        targetRenderer: Picture, )" +
              player + R"(}
      children: [{name: Picture, RawImage: {}}]
    - {name: Buttons, rect: {anchors: top-edge, size: [0, 40]}}
    - {name: Folder, rect: {anchors: bottom-edge, size: [0, 40]}}
    - name: Favorite
      rect: {anchors: bottom-left, size: 40}
      Image: {}
      TavioToggleButton: {OnButtonTurnedOn: Page@VideoControl.MakeFavorite,
        OnButtonTurnedOff: Page@VideoControl.UnFavorite}
)");
    // The page is loaded after the scene, so that the objects that take its values exist. The time
    // added here lets the video get ready before the caller looks.
    app().LoadPageByNode(1, {});
    Advance(1);
  }
  static TavioVideoPlayer& video() { return Find<TavioVideoPlayer>("Video"); }
};

TEST_F(VideoPageTest, FullscreenLocksTheBackKeyUntilItIsLeftOrThePlayerGoes) {
  enum class Leave { ByExiting, ByDisabling };
  // The last column is whether the back key gets locked. It follows the setting alone, not the way
  // in which fullscreen is left.
  const std::tuple<std::string, Leave, bool> cases[] = {
      {"", Leave::ByExiting, true},
      {"", Leave::ByDisabling, true},
      {"deviceExitsFullscreen: false", Leave::ByExiting, false},
      {"deviceExitsFullscreen: false", Leave::ByDisabling, false},
  };
  for (const auto& [settings, leave, locks] : cases) {
    SCOPED_TRACE(settings + (leave == Leave::ByExiting ? " exit" : " disable"));
    ShowPage(settings);
    video().EnterFullscreen();
    EXPECT_TRUE(video().isFullscreen());
    EXPECT_EQ(app().lockBackLocation, locks);
    if (leave == Leave::ByExiting) {
      video().ExitFullscreen();
    } else {
      // Nothing calls ExitFullscreen on this path, so the player has to leave fullscreen and give
      // up the lock while it is being disabled.
      Find("Video").SetActive(false);
    }
    Step();
    EXPECT_FALSE(video().isFullscreen());
    EXPECT_FALSE(app().lockBackLocation);

    // The back key goes back again.
    app().LoadPageByNode(2, {});
    Settle();
    PressKey(Key::Escape);
    Settle();
    // Node 2 was opened after node 1, so arriving at 1 proves that the key works again and not
    // only that the flag was cleared.
    EXPECT_EQ(app().currentNodeId, 1);
  }
}

TEST_F(VideoPageTest, ThePageAppliesItsFlagsOnceItsVideoIsReady) {
  // Stored before the page loads, because the button takes its state from the preference as the
  // page appears.
  TavioPlayerPrefsByNode::SetBool(1, "Favorite", true);
  ShowPage("", {{"AutoPlay", true}, {"FullScreen", true}, {"HidePanelButtons", true}});
  EXPECT_TRUE(Find<TavioToggleButton>("Favorite").isOn());
  EXPECT_TRUE(video().isFullscreen());
  EXPECT_TRUE(video().isPlaying());
  EXPECT_FALSE(Find("Buttons").activeSelf());
  EXPECT_TRUE(Find("Folder").activeSelf());

  video().ExitFullscreen();
  Click("Favorite");
  // The default is the opposite of the expected value, so a key that was never stored would fail
  // here.
  EXPECT_FALSE(TavioPlayerPrefsByNode::GetBool(1, "Favorite", true));
  Click("Favorite");
  EXPECT_TRUE(TavioPlayerPrefsByNode::GetBool(1, "Favorite", false));
}

TEST_F(VideoPageTest, APageThatIsNoFavouriteLeavesTheSceneAsItWas) {
  ShowPage("", {{"AutoPlay", false}, {"HideFolder", true}});
  EXPECT_FALSE(Find<TavioToggleButton>("Favorite").isOn());
  EXPECT_FALSE(video().isFullscreen());
  EXPECT_FALSE(video().isPlaying());
  EXPECT_TRUE(Find("Buttons").activeSelf());
  EXPECT_FALSE(Find("Folder").activeSelf());
  // A key that is absent and a stored false both pass; what this rules out is that loading the
  // page stored true.
  EXPECT_FALSE(TavioPlayerPrefsByNode::GetBool(1, "Favorite", false));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
