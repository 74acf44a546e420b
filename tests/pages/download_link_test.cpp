/*
 * Follows a download entry through the states of its branch: missing, downloaded, deleted, and
 * stopped halfway. The constructor puts pages and files on the test server, and Open adds
 * listeners that note each event as a word, with the megabytes where the event carries them. Said
 * waits for the work to settle and hands over the notes, so each check sees only what came after
 * the one before.
 */
#include "app/controller_test.h"
#include "foundation/io_utils.h"
#include "pages/links/template_download_link_behaviour.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;

// The page of node 1 has a download entry for the branch of node 2, whose two files, of 1 MB and
// half of one, are on the server but not on the device.
class DownloadLinkTest : public ControllerTest {
 protected:
  DownloadLinkTest() {
    AddPage(1).pageObjects = {ObjectOf(1, {Content(1, "2")})};
    PageContentData big = FileContent(9, "BIG"), small = FileContent(9, "SMALL");
    // Sizes are in bytes, and 1 << 20 is one megabyte: the two files add up to the 1.5 that the
    // tests expect as missing.
    big.size = 1 << 20;
    small.size = 1 << 19;
    PageData& branch = AddPage(2, 1);
    branch.version = 1;
    branch.pageObjects = {ObjectOf(9, {big, small})};
    server.Put("files/BIG", std::string(1 << 20, 'b'));
    server.Put("files/SMALL", std::string(1 << 19, 's'));
    UsePages(R"(
- name: Screen
  Canvas: {}
  children:
    - name: Link
      TemplateDownloadLinkBehaviour:
        id: 1
        propertyCollection:
          - {id: 1, propertySource: self@TemplateDownloadLinkBehaviour, propertyName: downloadLink,
             propertyType: VostDigital.TavioStudio.DownloadLink}
    - {name: Get, rect: {anchors: top, size: 100}, Image: {},
       Button: {onClick: Link.StartDownloadWithoutConfirmation}}
    - {name: Delete, rect: {anchors: bottom, size: 100}, Image: {},
       Button: {onClick: Link.DeleteDownloadedDataWithoutConfirmation}}
)");
    // With no finished-download record for node 2, the branch starts out as not installed.
    std::erase_if(app().downloadFinishedCollection->collection,
                  [](const DownloadFinishedData& record) { return record.pageNodeId == 2; });
  }

  // What the entry raised since the last call.
  std::vector<std::string> Said() {
    Settle();
    return std::exchange(said_, {});
  }

  // Listeners are added once the page is open, so events raised during the opening are not noted.
  // A test that wants the first state calls RefreshNodeState.
  void Open() {
    ControllerTest::Open(1);
    auto& link = Find<TemplateDownloadLinkBehaviour>("Link");
    const auto note = [this](const char* what) {
      // Keeps the pointer, not a copy of the text, so `note` must be given string literals.
      return [this, what] { said_.emplace_back(what); };
    };
    link.OnNodeReady.AddListener(nullptr, note("ready"));
    link.OnDownloadFinished.AddListener(nullptr, note("finished"));
    link.OnNodeNotInstalled.AddListener(nullptr, [this](double megabytes) {
      said_.push_back(fmt::format("missing {}", megabytes));
    });
    link.OnNodeHasUpdates.AddListener(nullptr, [this](double megabytes) {
      said_.push_back(fmt::format("update {}", megabytes));
    });
  }

 private:
  std::vector<std::string> said_;
};

TEST_F(DownloadLinkTest, ABranchIsDownloadedAndDeletedFromItsEntry) {
  Open();
  Find<TemplateDownloadLinkBehaviour>("Link").RefreshNodeState();
  EXPECT_THAT(Said(), ElementsAre("missing 1.5"));

  Click("Get");
  EXPECT_THAT(Said(), ElementsAre("finished", "ready"));
  EXPECT_TRUE(IOUtils::FileExists(AppState::GetFileServerPersistentDataPath("BIG", {})));
  EXPECT_FALSE(overlay().isShown);

  Click("Delete");
  EXPECT_THAT(Said(), ElementsAre("missing 1.5"));
  EXPECT_FALSE(IOUtils::FileExists(AppState::GetFileServerPersistentDataPath("BIG", {})));
}

TEST_F(DownloadLinkTest, AFailedDownloadTellsWhatIsStillMissing) {
  // Only the reply for SMALL is cut short. BIG arrives whole and is kept, which leaves 0.5 of the
  // 1.5 MB missing after the dialog is cancelled.
  server.Truncate({"/download/SMALL"});
  Open();
  Said();
  Click("Get");
  // Must be an ASSERT: the next line calls front(), which is undefined on an empty list.
  ASSERT_TRUE(AdvanceUntil([] { return !dialogs().open.empty(); }));
  EXPECT_EQ(dialogs().open.front().title, AppState::GetI18n("app.download.stopped"));
  dialogs().Press(AppState::GetI18n("app.cancel"));
  EXPECT_THAT(Said(), ElementsAre("missing 0.5"));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("SMALL: ")));

  server.ClearFaults();
  // A second try after a failure needs no reset and ends like a first download.
  Click("Get");
  EXPECT_THAT(Said(), ElementsAre("finished", "ready"));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
