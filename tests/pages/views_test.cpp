/*
 * Checks two components that hand a page's content to a viewer: one opens PDF files from the local
 * store, the other drives a web view and takes over the back key. Both fixtures build their scene
 * from text, with the settings of the test spliced in. The tests then change fields, press keys or
 * raise the view's events, and read the outcome from the fakes, the app and the log.
 */
#include "pages/content/pdf_loader_behaviour.h"
#include "pages/content/web_view_behaviour.h"
#include "support/app/app_test.h"
#include "uiext/views/pdf_viewer.h"

namespace VostDigital::TavioStudio {
namespace {

using Libs::UIExtensions::PdfViewer;
using testing::ElementsAre;
using testing::HasSubstr;

class PdfHolderTest : public AppTest {
 protected:
  // The text lands beside the name and rect of View, so each test decides whether there is a
  // viewer at all. Pages is the child that the scroll area and the viewer name as their content.
  void ShowHolder(const std::string& components) {
    LoadScene("[{name: Canvas, Canvas: {}, children: [{name: View, rect: {size: [300, 400]}, " +
              components + ", children: [{name: Pages}]}]}]");
  }
  static PDFLoaderBehaviour& holder() { return Find<PDFLoaderBehaviour>("View"); }
};

TEST_F(PdfHolderTest, WaitsForItsFileAndOpensItFromTheLocalStore) {
  // The text lists two page sizes, and the viewer below counts two pages.
  dataFolder().Put(AppState::GetFileServerPersistentDataPath("ab12cd", ""), "%PDF 100x200 100x200");
  ShowHolder("ScrollRect: {content: Pages}, PdfViewer: {content: Pages}, PDFLoaderBehaviour: {}");
  // Two frames pass with no file named. The component has to keep looking at its field, since the
  // name set afterwards is picked up within one frame.
  Step();
  Step();
  EXPECT_EQ(holder().fileName, "");
  EXPECT_EQ(Find<PdfViewer>("View").pageCount(), 0);

  holder().pdfFile = "ab12cd";
  Step();
  // The folder is made from the first two letters of the hash in capitals: ab12cd goes to AB.
  EXPECT_EQ(holder().folder, "fileserver/AB");
  // The store keeps its files under names in capitals.
  EXPECT_EQ(holder().fileName, "AB12CD");
  EXPECT_EQ(Find<PdfViewer>("View").pageCount(), 2);
  Settle();
  // The first page is drawn at the size that it is shown.
  ASSERT_FALSE(pdfs().renderings.empty());
  // Renderings count pages from 0 while the scene objects count from 1, so page 0 is compared with
  // "Page 1". The width is rounded because a rendering has whole pixels.
  EXPECT_EQ(pdfs().renderings.front().page, 0);
  EXPECT_EQ(pdfs().renderings.front().width, std::lround(Find("Page 1").worldRect().width));
}

TEST_F(PdfHolderTest, WithoutAViewerItLogsOnceAndStaysIdle) {
  ShowHolder("PDFLoaderBehaviour: {pdfFile: ab12cd}");
  Settle();
  // Settle runs on past the first error, so exactly one entry means that the error is not repeated
  // while the component idles.
  EXPECT_THAT(TakeErrors(), ElementsAre("The PDF viewer component was not found."));
  EXPECT_EQ(holder().fileName, "");
}

TEST_F(PdfHolderTest, AMissingOrBrokenFileLeavesAnEmptyViewerAndAWarning) {
  // One hash has no file and the other has a file that is no PDF. Both end alike, with no pages
  // and a single warning that names the path.
  dataFolder().Put(AppState::GetFileServerPersistentDataPath("broken", ""), "<html>");
  for (const char* hash : {"missing", "broken"}) {
    ShowHolder(
        fmt::format("ScrollRect: {{content: Pages}}, PdfViewer: {{content: Pages}}, "
                    "PDFLoaderBehaviour: {{pdfFile: {}}}",
                    hash));
    Settle();
    EXPECT_EQ(Find<PdfViewer>("View").pageCount(), 0) << hash;
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                ElementsAre(HasSubstr(AppState::GetFileServerPersistentDataPath(hash, ""))));
  }
}

// The view is made on the first page; back goes through its history and then to the app's.
class WebViewHolderTest : public AppTest {
 protected:
  WebViewHolderTest() {
    app().setPageCollection(std::make_shared<PageCollection>(PageCollection{
        1, {TestPage{.node = 1}.Build(), TestPage{.node = 2, .parent = 1}.Build()}}));
    // The order matters: node 2 ends up current with node 1 behind it in the history. The tests
    // see them as pages 1002 and 1001.
    for (const std::uint64_t node : {1, 2}) {
      app().LoadPageByNode(node, {});
      Settle();
    }
  }

  // The settings go inside the braces of WebViewBehaviour after a comma, so they have to be
  // written as "name: value" pairs.
  void ShowHolder(const std::string& settings) {
    LoadScene(
        "[{name: Canvas, Canvas: {}, children: [{name: Frame, rect: {size: [300, 200]}}, "
        "{name: Web, InAppWebView: {}, WebViewBehaviour: {url: 'https://example.org/a', "
        "referenceRectTransform: Frame, " +
        settings + "}}]}]");
  }
  static WebViewBehaviour& holder() { return Find<WebViewBehaviour>("Web"); }
  // This dereferences the fake's view, so it may be called only while one exists; after
  // CloseWebView there is none.
  static FakeWebView& view() { return *webViews().view; }
};

TEST_F(WebViewHolderTest, HandsOverTheSettingsAndOpensOnStart) {
  ShowHolder("zoomEnabled: true, backButtonEnabled: true, openWebViewOnStart: true");
  EXPECT_TRUE(app().lockBackLocation);
  ASSERT_EQ(webViews().created, 1);
  EXPECT_TRUE(view().settings.zoomEnabled);
  EXPECT_TRUE(view().settings.backButtonEnabled);
  // Settings that the scene does not name reach the view as false.
  EXPECT_FALSE(view().settings.contextMenuEnabled);
  EXPECT_FALSE(view().settings.allowFileAccessFromFileURLs);
  EXPECT_THAT(view().history, ElementsAre("https://example.org/a"));
  EXPECT_TRUE(view().shown);
  EXPECT_FALSE(view().fade);
  EXPECT_EQ(view().frame, Find("Frame").worldRect());
  EXPECT_FALSE(view().mayClose());

  holder().OpenWebView("https://example.org/b");
  // A second address goes to the view that is already there and is added to its history.
  EXPECT_EQ(webViews().created, 1);
  EXPECT_THAT(view().history, ElementsAre("https://example.org/a", "https://example.org/b"));
}

TEST_F(WebViewHolderTest, BackGoesThroughThePageAndThenThroughTheApp) {
  ShowHolder("openWebViewOnStart: true");
  holder().OpenWebView("https://example.org/b");
  PressKey(Key::Escape);
  Settle();
  EXPECT_THAT(view().history, ElementsAre("https://example.org/a"));
  // The view had two addresses, so Escape took off the second and the app stayed on its page.
  EXPECT_EQ(app().currentPageId, 1002);

  // The device's back key, as the view reports it; other keys do nothing.
  view().keyCodeReceived.Invoke(24);
  Settle();
  EXPECT_EQ(app().currentPageId, 1002);
  // One address is left and the view cannot go back any further, so this time the key is passed on
  // and the app returns to node 1.
  view().keyCodeReceived.Invoke(4);
  Settle();
  EXPECT_EQ(app().currentPageId, 1001);
}

TEST_F(WebViewHolderTest, ATurnOfTheScreenLaysTheViewOutTwoFramesLater) {
  ShowHolder("openWebViewOnStart: true");
  // The frame is resized before the event, and the view is expected to take the new size only in
  // the second frame after it.
  Find("Frame").setSizeDelta({200, 300});
  const int before = view().frameCount;
  view().orientationChanged.Invoke();
  Step();
  EXPECT_EQ(view().frameCount, before);
  Step();
  EXPECT_EQ(view().frameCount, before + 1);
  EXPECT_EQ(view().frame, Find("Frame").worldRect());
}

TEST_F(WebViewHolderTest, ClosingFreesTheViewAndLaterCallsFindNone) {
  ShowHolder("openWebViewOnStart: true");
  holder().CloseWebView();
  EXPECT_FALSE(webViews().view);
  // Read from the list that webViews() keeps, because the view itself is gone by now.
  EXPECT_THAT(webViews().cacheClearsAtEnd, ElementsAre(1));
  EXPECT_THAT(TakeLog(LogLevel::Message), testing::Contains("CloseWebView()"));

  // Once closed, the view is not made again: the call logs an error and the number of created
  // views stays at 1.
  holder().OpenWebView();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("there is no web view")));
  EXPECT_EQ(webViews().created, 1);
  // Without a view back still leads through the app, and the lock holds until the end.
  PressKey(Key::Escape);
  Settle();
  EXPECT_EQ(app().currentPageId, 1001);
  EXPECT_TRUE(app().lockBackLocation);
  // Another scene removes the holder, and that is what gives up the lock; closing the view did
  // not.
  LoadScene("[{name: Other}]");
  EXPECT_FALSE(app().lockBackLocation);
}

TEST_F(WebViewHolderTest, LeavingThePageUnlocksTheBackKeyAndClosesTheView) {
  ShowHolder("openWebViewOnStart: true");
  // Nobody calls CloseWebView here, so the holder's own end has to close the view.
  LoadScene("[{name: Other}]");
  EXPECT_FALSE(app().lockBackLocation);
  EXPECT_THAT(webViews().cacheClearsAtEnd, ElementsAre(1));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
