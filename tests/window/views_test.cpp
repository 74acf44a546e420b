#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>

#include "device/internal/desktop_pdf.h"
#include "device/internal/desktop_shell.h"
#include "device/internal/desktop_web_views.h"
#include "device/internal/disk_files.h"
#include "engine/graphics/image.h"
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
    runtime().Provide<WebViews>(std::make_unique<DesktopWebViews>(data.path() + "/web"));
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

  // Every query that pages sent through the app's scheme, until the view ends.
  std::vector<std::map<std::string, std::string>>& Messages() {
    view->AddUrlScheme("vuvarazo");
    view->onMessageReceived.AddListener(
        nullptr, [this](const LinkActivation& message) { messages.push_back(message.query); });
    return messages;
  }

  // As the learner's finger would, in the middle of the view.
  static void Click() {
    QQuickWindow& window = Service<Stage>().window();
    const QPointF middle(100, 100);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, middle, window.mapToGlobal(middle), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
      QGuiApplication::sendEvent(&window, &event);
    }
  }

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
  std::vector<std::map<std::string, std::string>> messages;
};

// The desktop is asked through xdg-open, here one that notes each address that it is given.
class DesktopHandOverTest : public WebViewTest {
 protected:
  DesktopHandOverTest() : path_(std::getenv("PATH")) {
    data.Put("bin/xdg-open", "#!/bin/sh\necho \"$1\" >> \"" + data.path() + "/handed\"\n");
    std::filesystem::permissions(data.path() + "/bin/xdg-open", std::filesystem::perms::owner_all);
    setenv("PATH", (data.path() + "/bin:" + path_).c_str(), 1);
  }
  ~DesktopHandOverTest() override { setenv("PATH", path_.c_str(), 1); }

  std::string Handed() const {
    return std::filesystem::exists(data.path() + "/handed") ? data.Get("handed") : "";
  }

 private:
  std::string path_;
};

// A page, a frame in it and its scripts try addresses of schemes that the engine does not know:
// the app's own, which the desktop gives back to the player, mail, and a made-up one. Only the
// link that the learner follows reaches the desktop.
TEST_F(DesktopHandOverTest, AnUnknownSchemeReachesTheDesktopOnlyFromTheLearnersClick) {
  data.Put("tries.html", R"(<html><body style="margin:0;background:#00ff00">
    <a href="mailto:clicked@school.example" style="display:block;height:200px"></a>
    <iframe src="mailto:framed@school.example"></iframe>
    <script>
      const frame = document.createElement("iframe")
      frame.srcdoc = "<script>location.href = 'made-up://from-a-frame'</scr" + "ipt>"
      document.body.appendChild(frame)
      setTimeout(() => { location.href = "vuvarazo://?from=script" }, 100)
      setTimeout(() => { window.open("made-up://from-a-script") }, 200)
      setTimeout(() => { document.body.style.background = "#0000ff" }, 600)
    </script></body></html>)");
  view->Load(Page("tries.html"));
  view->Show(false, 0);
  ASSERT_TRUE(Shows(0, 0, 255));
  Click();
  ASSERT_TRUE(RunUntil([this] { return Handed().find("clicked") != std::string::npos; }));
  EXPECT_EQ(Handed(), "mailto:clicked@school.example\n");
  EXPECT_EQ(failures, 0);
}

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

// The outside sign-in's return counts only from the page itself: a frame in it may be anyone's.
// Meanwhile no other address that the engine does not know reaches the desktop.
TEST_F(DesktopHandOverTest, AnAddressOfAnAddedSchemeCountsOnlyFromThePageNotItsFrames) {
  data.Put("framed.html", R"(<html><body style="margin:0;background:#00ff00"><script>
    const frame = document.createElement("iframe")
    frame.srcdoc = "<script>location.href = 'vuvarazo://?from=frame'</scr" + "ipt>"
    document.body.appendChild(frame)
    setTimeout(() => { window.open("made-up://while-signing-in") }, 100)
    setTimeout(() => { location.href = "vuvarazo://?from=page" }, 800)
    </script></body></html>)");
  auto& received = Messages();
  view->Load(Page("framed.html"));
  view->Show(false, 0);
  ASSERT_TRUE(RunUntil([&] { return !received.empty(); }));
  EXPECT_THAT(received, testing::ElementsAre(std::map<std::string, std::string>{{"from", "page"}}));
  EXPECT_EQ(Handed(), "");
}

// A document of the device reports the words it shows. It is read in the charset that it names,
// else in UTF-8, at any size, though the engine takes no address past 2 MiB.
TEST_F(WebViewTest, ADocumentIsShownInItsCharsetAndAtAnySize) {
  const std::string report =
      "<p id=words>a\xC3\xA7\xC3\xA3o</p><script>location.href = 'vuvarazo://?words=' + "
      "encodeURIComponent(document.getElementById('words').textContent)</script>";
  const struct {
    const char* what;
    std::string html;
  } cases[] = {
      {"UTF-8, named by none", report},
      {"UTF-8, named", "<meta charset=\"utf-8\">" + report},
      {"Latin-1, named",
       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">"
       "<p id=words>a\xE7\xE3o</p>" +
           report.substr(report.find("<script>"))},
      {"3 MB", "<!--" + std::string(3'000'000, ' ') + "-->" + report},
  };
  auto& received = Messages();
  view->Show(false, 0);
  for (const auto& page : cases) {
    received.clear();
    view->LoadDocument(page.html);
    ASSERT_TRUE(RunUntil([&] { return !received.empty(); })) << page.what;
    EXPECT_EQ(received.front().at("words"), "a\xC3\xA7\xC3\xA3o") << page.what;
  }
}

// What the engine writes stays in the folder that it is given, inside the player's data folder, as
// the player promises, and not in the user's own folders. It keeps its cache in memory and writes
// only when it must, so its profile says where.
TEST_F(WebViewTest, TheEngineKeepsItsFilesInTheFolderItIsGiven) {
  view->Load(Page("green.html"));
  view->Show(false, 0);
  ASSERT_TRUE(Shows(0, 255, 0));
  const QObject* profile = nullptr;
  for (const QQuickItem* item : Service<Stage>().window().contentItem()->childItems()) {
    if (const auto* found = item->property("profile").value<QObject*>()) profile = found;
  }
  ASSERT_TRUE(profile);
  EXPECT_TRUE(profile->property("offTheRecord").toBool());
  EXPECT_EQ(profile->property("persistentStoragePath").toString().toStdString(),
            data.path() + "/web");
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

  auto& reports = Messages();
  std::map<std::string, std::string> nothingRead;
  for (const char* way : {"fetch", "request", "frame"}) {
    for (const char* file : {"signIn", "learner", "beside"}) {
      nothingRead[fmt::format("{}_{}", way, file)] = "refused";
    }
  }
  view->Show(false, 0);
  for (const bool asDocument : {true, false}) {
    reports.clear();
    if (asDocument) {
      view->LoadDocument(data.Get("fileserver/AB/AB12"));
    } else {
      view->Load(Page("fileserver/AB/AB12.html"));
    }
    ASSERT_TRUE(RunUntil([&] { return !reports.empty(); })) << asDocument;
    EXPECT_EQ(reports.front(), nothingRead) << asDocument;
  }
}

}  // namespace
}  // namespace VostDigital::Libs::UIExtensions
