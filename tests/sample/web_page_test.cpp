// The sample's web page: the device's own copy once its branch is downloaded, else the server's.

#include "foundation/text/base64.h"
#include "sample/sample_app_test.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class WebPageTest : public SampleAppTest {
 protected:
  static FakeWebView& view() { return *webViews().view; }
  static std::string Opened() { return view().history.back(); }
  static bool NoteIsShown() { return Find("Unreached").activeInHierarchy(); }
  static constexpr std::string_view kHead = "data:text/html;base64,";
  // The document that a data address holds.
  static std::string Held(std::string_view address) {
    return FromBase64(address.substr(address.find(',') + 1));
  }
  std::string PageFileHash() const {
    for (const PageObjectData& object : app().FindPageByNode(node("sky_notes"))->pageObjects) {
      for (const PageContentData& content : object.pageContents) {
        if (content.templateContent.isBinary) return content.value;
      }
    }
    throw std::logic_error("The web page has no file.");
  }
  // Its branch is downloaded as it first opens.
  void Download() {
    ASSERT_TRUE(app().LoadPageByNode(node("sky_notes"), {}));
    ASSERT_TRUE(AdvanceUntil([] { return dialogs().isShowing(); }, 10));
    dialogs().Press(AppState::GetI18n("app.resume"));
    AwaitPage("sky_notes");
    Open("home");
  }
};

TEST_F(WebPageTest, TheDownloadedPageIsOpenedFromTheDeviceOnlineAndOffline) {
  ASSERT_NO_FATAL_FAILURE(Download());
  for (const bool online : {true, false}) {
    server.setOnline(online);
    Open("sky_notes");
    ASSERT_TRUE(webViews().view);
    // As a document of its own, which reaches no file of the device.
    ASSERT_THAT(Opened(), StartsWith(kHead)) << (online ? "online" : "offline");
    EXPECT_THAT(Held(Opened()), HasSubstr("<title>Notes on the sky</title>"));
    EXPECT_TRUE(view().shown);
    EXPECT_FALSE(NoteIsShown());
    Open("home");
  }
}

// A view takes no address over 2 MiB, which holds about 1.5 MB in Base64.
TEST_F(WebPageTest, AStoredPageTooLargeForAnAddressIsOpenedFromTheServer) {
  ASSERT_NO_FATAL_FAILURE(Download());
  const std::string stored = AppState::GetFileServerPersistentDataPath(PageFileHash(), "");
  dataFolder().Put(stored, std::string(1'600'000, ' '));
  Open("sky_notes");
  EXPECT_THAT(Opened(), HasSubstr("/tavio/player/stream/"));
  EXPECT_THAT(TakeLog(LogLevel::Warning), testing::Contains(HasSubstr("too large")));
}

TEST_F(WebPageTest, InThePackedModeTheCopyPackedWithTheInstallationIsOpened) {
  packedFolder().Put(AppState::GetFileServerPackedAssetsPath(PageFileHash(), ""),
                     "<title>Packed</title>");
  app().contentDownloadMode = AppState::ContentDownloadMode::PreCachedOffline;
  Open("sky_notes");
  ASSERT_THAT(Opened(), StartsWith(kHead));
  EXPECT_EQ(Held(Opened()), "<title>Packed</title>");
}

// Live, the device keeps no copy. When the server's cannot be loaded, a note takes its place.
TEST_F(WebPageTest, WithoutACopyTheServersIsOpenedAndANoteSaysWhenItCannotBe) {
  app().contentDownloadMode = AppState::ContentDownloadMode::Live;
  Open("sky_notes");
  const std::string stream = Opened();
  EXPECT_THAT(stream, HasSubstr("/tavio/player/stream/"));
  EXPECT_FALSE(NoteIsShown());

  view().loadFailed.Invoke(stream + ": net::ERR_CONNECTION_REFUSED");
  Settle();
  EXPECT_TRUE(NoteIsShown());
  EXPECT_FALSE(view().shown);
  EXPECT_THAT(TakeLog(LogLevel::Warning), testing::Contains(HasSubstr("ERR_CONNECTION_REFUSED")));

  Click("Retry");
  Settle();
  EXPECT_FALSE(NoteIsShown());
  EXPECT_TRUE(view().shown);
  EXPECT_EQ(view().history, (std::vector<std::string>{stream, stream}));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
