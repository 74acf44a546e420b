#include <map>
#include <string>
#include <vector>

#include "device/internal/desktop_pdf.h"
#include "device/internal/desktop_shell.h"
#include "device/internal/desktop_web_views.h"
#include "device/internal/disk_files.h"
#include "engine/graphics/image.h"
#include "foundation/text/data_address.h"
#include "support/device/temporary_folder.h"
#include "uiext/views/in_app_web_view.h"
#include "uiext/views/pdf_viewer.h"
#include "window/window_test.h"

namespace VostDigital::Libs::UIExtensions {
namespace {

// Each page of the document is 200 by 280 units, with a box 20 units in from the top left corner
// that is 160 wide and 100 high: red on the first page, blue on the second.
class PdfViewTest : public WindowTest {
 protected:
  PdfViewTest() {
    runtime().Provide<Files>(std::make_unique<DiskFiles>(Folders{data.path()}));
    runtime().Provide<PdfDocuments>(std::make_unique<DesktopPdf>());
    // Stored as the file store stores it: without an extension.
    data.Put("fileserver/AB/ab12", data.Get(TAVIO_TEST_DATA "/two_pages.pdf"));
    data.Put("fileserver/AB/cut", data.Get(TAVIO_TEST_DATA "/two_pages.pdf").substr(0, 300));
  }

  PdfViewer& ShowDocument(const std::string& fileName) {
    Show(
        "[{name: View, Image: {color: white}, Mask: {}, ScrollRect: {content: Pages}, "
        "PdfViewer: {content: Pages, spacing: 10}, children: [{name: Pages}]}]");
    auto& viewer = Find<PdfViewer>("View");
    viewer.onDocumentFailed.AddListener(
        nullptr, [this](const std::string& why) { failures.push_back(why); });
    viewer.LoadDocumentFromPersistentDataPath({.folder = "fileserver/AB", .fileName = fileName});
    Grab();
    return viewer;
  }

  // From the top left corner, as the document counts.
  QColor FromTop(int x, int y) const { return At(x, 199 - y); }

  TemporaryFolder data;
  std::vector<std::string> failures;
};

// At zoom 1 a page is 180 wide, 10 in from each side: its box spans 28..172 across and 28..118
// down the view.
TEST_F(PdfViewTest, DrawsTheFirstPageAsWideAsTheView) {
  PdfViewer& viewer = ShowDocument("ab12");
  EXPECT_EQ(viewer.pageCount(), 2);
  EXPECT_THAT(FromTop(100, 70), IsAbout(255, 0, 0));
  EXPECT_THAT(FromTop(32, 32), IsAbout(255, 0, 0));
  EXPECT_THAT(FromTop(24, 70), IsAbout(255, 255, 255));
  EXPECT_THAT(FromTop(176, 70), IsAbout(255, 255, 255));
  EXPECT_THAT(FromTop(100, 130), IsAbout(255, 255, 255));
}

TEST_F(PdfViewTest, ScrollsToTheSecondPageByWheelAndByPage) {
  PdfViewer& viewer = ShowDocument("ab12");
  Wheel("View", -4);
  Grab();
  EXPECT_THAT(FromTop(100, 70), testing::Not(IsAbout(255, 0, 0)));

  viewer.GoToPage(1);
  Grab();
  EXPECT_THAT(FromTop(100, 70), IsAbout(0, 0, 255));
  EXPECT_THAT(FromTop(24, 70), IsAbout(255, 255, 255));
}

TEST_F(PdfViewTest, ZoomingDrawsThePageLargerAndSharper) {
  PdfViewer& viewer = ShowDocument("ab12");
  const int before = Find<RawImage>("Page 1").texture()->width();
  viewer.ZoomIn();
  viewer.setZoom(2);
  Grab();
  // At zoom 2 the page is 360 wide in content 380 wide, and the view shows its left part: the box
  // begins 46 across and 46 down.
  EXPECT_EQ(Find<RawImage>("Page 1").texture()->width(), 2 * before);
  EXPECT_THAT(FromTop(32, 32), IsAbout(255, 255, 255));
  EXPECT_THAT(FromTop(60, 60), IsAbout(255, 0, 0));
  EXPECT_THAT(FromTop(190, 190), IsAbout(255, 0, 0));

  viewer.setZoom(100);
  EXPECT_EQ(viewer.zoom(), viewer.maxZoom);
}

TEST_F(PdfViewTest, AMissingOrDamagedFileLeavesAnEmptyViewAndSaysWhy) {
  for (const char* file : {"gone", "cut"}) {
    failures.clear();
    PdfViewer& viewer = ShowDocument(file);
    EXPECT_EQ(viewer.pageCount(), 0) << file;
    EXPECT_THAT(failures, testing::SizeIs(1)) << file;
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::ElementsAre(testing::HasSubstr(file)));
    EXPECT_THAT(FromTop(100, 70), IsAbout(255, 255, 255)) << file;
  }
}

// A real browser in real time. Its pages are one colour each.
class WebViewTest : public WindowTest {
 protected:
  WebViewTest() {
    runtime().Provide<WebViews>(std::make_unique<DesktopWebViews>());
    runtime().Provide<SystemShell>(std::make_unique<DesktopShell>());
    for (const auto& [name, colour] : {std::pair{"green", "#00ff00"}, {"blue", "#0000ff"}}) {
      data.Put(std::string(name) + ".html",
               fmt::format("<html><body style='margin:0;background:{}'></body></html>", colour));
    }
    Show("[{name: Web, Image: {color: white}, EmbeddedInput: {}, InAppWebView: {}}]");
    view = &Find<InAppWebView>("Web");
    view->onLoadFailed.AddListener(nullptr, [this](const std::string&) { ++failures; });
  }

  std::string Page(const std::string& name) const { return "file://" + data.path() + "/" + name; }

  [[nodiscard]] bool Shows(int red, int green, int blue) {
    return RunUntil([&] {
      picture = Service<Stage>().window().grabWindow();
      const QColor middle = At(100, 100);
      return middle.red() == red && middle.green() == green && middle.blue() == blue;
    });
  }

  TemporaryFolder data;
  InAppWebView* view = nullptr;
  int failures = 0;
};

TEST_F(WebViewTest, ShowsALocalPageAndGoesBackInItsHistory) {
  view->ApplySettings();
  view->Load(Page("green.html"));
  view->Show(false, 0.4f);
  ASSERT_TRUE(Shows(0, 255, 0));
  EXPECT_FALSE(view->CanGoBack());

  view->Load(Page("blue.html"));
  ASSERT_TRUE(Shows(0, 0, 255));
  // The history may change a little after the page is drawn.
  ASSERT_TRUE(RunUntil([this] { return view->CanGoBack(); }));
  view->GoBack();
  EXPECT_TRUE(Shows(0, 255, 0));
}

TEST_F(WebViewTest, AnAddressOfAnAddedSchemeComesBackWithItsArgumentsInPlaceOfAPage) {
  data.Put("provider.html",
           "<html><body style='margin:0;background:#00ff00'><script>setTimeout(() => "
           "location.href = 'vuvarazo://?token=t%201&expire_date*=9', 300)</script></body></html>");
  std::vector<std::map<std::string, std::string>> messages;
  view->onMessageReceived.AddListener(
      nullptr, [&](const LinkActivation& message) { messages.push_back(message.query); });
  view->AddUrlScheme("vuvarazo");
  view->Load(Page("provider.html"));
  view->Show(false, 0);
  ASSERT_TRUE(RunUntil([&] { return !messages.empty(); }));
  EXPECT_THAT(messages, testing::ElementsAre(std::map<std::string, std::string>{
                            {"expire_date*", "9"}, {"token", "t 1"}}));
  EXPECT_TRUE(Shows(0, 255, 0));
  EXPECT_EQ(failures, 0);
}

TEST_F(WebViewTest, AMissingPageIsReportedAndTheViewGoesAway) {
  view->Load(Page("missing.html"));
  view->Show(false, 0);
  ASSERT_TRUE(RunUntil([this] { return failures > 0; }));
  EXPECT_THAT(TakeLog(LogLevel::Warning), testing::Contains(testing::HasSubstr("missing.html")));

  view->CloseView();
  EXPECT_FALSE(view->hasView());
  EXPECT_TRUE(Shows(255, 255, 255));
}

// A page in the file store tries to read the sign-in record and a learner's file, which lie above
// it, and a file beside it, and reports what it read through the app's scheme. Opened as the
// sample's page opens a stored copy, as a document of its own, it reads none of them; nor does a
// page opened from its file, in a view that was never configured.
TEST_F(WebViewTest, AStoredPageReadsNoOtherFileOfTheDevice) {
  data.Put("settings.json", R"([{"key":"LoginData","value":"the sign-in record"}])");
  data.Put("apps/DE/DEMO/players/AN/ANA/playerActivities.json", R"([{"the":"learner's work"}])");
  data.Put("fileserver/AB/AB13", "<html><body>Another page</body></html>");
  std::string page = data.Get(TAVIO_TEST_DATA "/prying_page.html");
  page.replace(page.find("DATA_FOLDER"), 11, "file://" + data.path());
  data.Put("fileserver/AB/AB12", page);
  data.Put("fileserver/AB/AB12.html", page);

  std::vector<std::map<std::string, std::string>> reports;
  view->onMessageReceived.AddListener(
      nullptr, [&](const LinkActivation& message) { reports.push_back(message.query); });
  view->AddUrlScheme("vuvarazo");
  std::map<std::string, std::string> nothingRead;
  for (const char* way : {"fetch", "request", "frame"}) {
    for (const char* file : {"signIn", "learner", "beside"}) {
      nothingRead[fmt::format("{}_{}", way, file)] = "refused";
    }
  }
  for (const std::string& address :
       {TavioStudio::ToDataAddress("text/html", data.Get("fileserver/AB/AB12")),
        Page("fileserver/AB/AB12.html")}) {
    reports.clear();
    view->Load(address);
    view->Show(false, 0);
    ASSERT_TRUE(RunUntil([&] { return !reports.empty(); })) << address.substr(0, 40);
    EXPECT_EQ(reports.front(), nothingRead) << address.substr(0, 40);
  }
}

}  // namespace
}  // namespace VostDigital::Libs::UIExtensions
