// The sample's web page: the device's own copy once its branch is downloaded, else the server's.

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
  static constexpr std::string_view kHead = "document:";
  // The document that the view was given.
  static std::string Held(std::string_view opened) {
    return std::string(opened.substr(kHead.size()));
  }
  static std::string Words() { return Find<Text>("Words").text(); }
  static bool IsBusy() { return Find("Retry/Busy").activeInHierarchy(); }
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

// However large, though no address over 2 MiB would hold it.
TEST_F(WebPageTest, AStoredPageOfAnySizeIsOpenedFromTheDevice) {
  ASSERT_NO_FATAL_FAILURE(Download());
  server.setOnline(false);
  const std::string stored = AppState::GetFileServerPersistentDataPath(PageFileHash(), "");
  const std::string page = "<title>Long</title>" + std::string(3'000'000, ' ');
  dataFolder().Put(stored, page);
  Open("sky_notes");
  EXPECT_EQ(Held(Opened()), page);
  EXPECT_FALSE(NoteIsShown());
}

// A copy that the device holds but cannot read is no copy that is missing, and the note says so.
TEST_F(WebPageTest, AStoredCopyThatCannotBeReadIsSaidSo) {
  ASSERT_NO_FATAL_FAILURE(Download());
  server.setOnline(false);
  const std::string stored = AppState::GetFileServerPersistentDataPath(PageFileHash(), "");
  files().failIf = [&](const FileOperation& step) {
    return step.kind == FileOperation::Kind::Read && step.path.ends_with(stored);
  };
  Open("sky_notes");
  const std::string stream = Opened();
  EXPECT_THAT(stream, HasSubstr("/tavio/player/stream/"));
  view().loadFailed.Invoke(stream + ": net::ERR_CONNECTION_REFUSED");
  Settle();
  EXPECT_TRUE(NoteIsShown());
  EXPECT_EQ(Words(), AppState::GetI18n("app.web.page.unreadable"));
  EXPECT_THAT(TakeLog(LogLevel::Warning), testing::Contains(HasSubstr("cannot be read")));
  files().Heal();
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

  EXPECT_EQ(Words(), AppState::GetI18n("app.missing.page.contents"));
}

// A retry that fails at once still shows for a second that it tried, and then says that the page
// still cannot be reached. One that loads shows the page.
TEST_F(WebPageTest, TryAgainShowsThatItTriedAndShowsThePageOnlyOnceItLoads) {
  app().contentDownloadMode = AppState::ContentDownloadMode::Live;
  Open("sky_notes");
  const std::string stream = Opened();
  view().loadFailed.Invoke(stream + ": net::ERR_CONNECTION_REFUSED");
  Settle();
  TakeLog(LogLevel::Warning);

  Click("Retry");
  Step();
  EXPECT_EQ(view().history, (std::vector<std::string>{stream, stream}));
  view().loadFailed.Invoke(stream + ": net::ERR_CONNECTION_REFUSED");
  Step();
  EXPECT_TRUE(IsBusy());
  EXPECT_TRUE(NoteIsShown());
  EXPECT_FALSE(view().shown);
  Advance(1);
  EXPECT_FALSE(IsBusy());
  EXPECT_TRUE(NoteIsShown());
  EXPECT_EQ(Words(), AppState::GetI18n("app.web.page.still.unreached"));

  Click("Retry");
  Step();
  view().loadSucceeded.Invoke();
  Advance(1);
  EXPECT_FALSE(NoteIsShown());
  EXPECT_TRUE(view().shown);
  EXPECT_THAT(view().history, testing::SizeIs(3));
  TakeLog(LogLevel::Warning);
}

}  // namespace
}  // namespace VostDigital::TavioStudio
