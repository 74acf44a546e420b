/*
 * Checks how a page's content reaches the components of its scene: plain values, links and files
 * through numbered bindings, and lists through rows. The fixture registers two pages and a scene
 * layout built on one shared widget. A test changes the PageData records in place, opens a page,
 * then finds components by name to read what was filled in. The content has to be set before the
 * opening that reads it. The ids in finished tell which pages got through to the end.
 */
#include "app/controller_test.h"
#include "engine/core/frame_loop.h"
#include "records/activities/activity_manager.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// An object with a Receiver, whose bindings have the ids 1 to 7.
constexpr const char* kReceiverWidget = R"(
Receiver: {}
TemplateObject:
  id: 1
  propertyCollection:
    - {id: 1, propertySource: self@Receiver, propertyName: text, propertyType: System.String}
    - {id: 2, propertySource: self@Receiver, propertyName: sprite, propertyType: CorvaEngine.Sprite}
    - {id: 3, propertySource: self@Receiver, propertyName: number, propertyType: System.Int32}
    - {id: 4, propertySource: self@Receiver, propertyName: choice, propertyType: Their.Choice}
    - {id: 5, propertySource: self@Receiver, propertyName: link,
       propertyType: VostDigital.TavioStudio.ProgressLink}
    - {id: 6, propertySource: self@Receiver, propertyName: videoClip,
       propertyType: CorvaEngine.Video.VideoClip}
    - {id: 7, propertySource: self@Receiver, propertyName: pdfFile,
       propertyType: VostDigital.TavioStudio.PDFFile}
)";

class PageFillingTest : public ControllerTest {
 protected:
  PageFillingTest() : page(AddPage(1)) {
    AddPage(2);
    // Head and Spare answer to templates 1 and 2, and Spare is inactive. The rows of both filled
    // lists are template 3, and Short has room for one. No test gives content to list 3, so Unused
    // stays empty.
    Service<SceneLibrary>().AddFile("receiver.yaml", kReceiverWidget);
    UsePages(R"(
- {name: Head, use: receiver}
- {name: Spare, use: receiver, active: false, TemplateObject: {id: 2}}
- {name: List, PlainList: {id: 1}, children: [{use: receiver, TemplateObject: {id: 3}}]}
- {name: Short, PlainList: {id: 2, capacity: 1}, children: [{use: receiver, TemplateObject: {id: 3}}]}
- {name: Unused, PlainList: {id: 3}}
)");
    dataFolder().Put(AppState::GetFileServerPersistentDataPath("pic", ""), Picture(1));
  }

  static Receiver& head() { return Find<Receiver>("Head"); }
  static std::vector<std::string> TextsOf(const std::string& list) {
    std::vector<std::string> texts;
    for (const SceneObject* row : Find<PlainList>(list).rows) {
      texts.push_back(row->GetComponent<Receiver>()->text);
    }
    return texts;
  }
  static PageObjectGroupData Row(std::uint32_t idx, std::string text) {
    return {idx, idx, {ObjectOf(3, {Content(1, std::move(text)), FileContent(2, "pic")})}};
  }

  // Bound to the record of page 1 before page 2 is added, so the fixture relies on AddPage leaving
  // earlier records where they are.
  PageData& page;
};

TEST_F(PageFillingTest, PairsObjectsRowsAndBindings) {
  PageContentData link = Content(5, "12");
  link.contentParams = "a=1";
  // Template 9 has no object in the scene and is passed over. Two page objects claim template 1
  // and the first wins, so the 5 for number in the second is not used. Within the first, contents
  // pair with bindings by id and not by position, and of the two for binding 1 the earlier is
  // kept.
  page.pageObjects = {ObjectOf(9, {Content(1, "stranger")}),
                      ObjectOf(1, {Content(4, "3"), Content(1, "first"), Content(1, "second"),
                                   FileContent(2, "pic"), link}),
                      ObjectOf(1, {Content(3, "5")}), ObjectOf(2, {Content(1, "")})};
  // Rows are put in order of idx before capacity cuts them, and equal idx keeps the given order: 2
  // b, 1 a, 2 c becomes a, b, c, and Short shows a rather than b.
  const std::vector rows{Row(2, "b"), Row(1, "a"), Row(2, "c")};
  page.pageObjectLists = {{.id = 71, .templateObjectList{1}, .pageObjectGroups = rows},
                          {.id = 72, .templateObjectList{2}, .pageObjectGroups = rows}};
  Open(1);

  EXPECT_THAT(finished, ElementsAre(1));
  EXPECT_EQ(head().text, "first");
  EXPECT_EQ(head().number, -1);
  EXPECT_EQ(head().choice, PageKind::Quiz);
  EXPECT_EQ(head().link.ToString() + "?" + head().linkParams, "12?a=1");
  EXPECT_TRUE(head().sprite);
  EXPECT_EQ(Find<TemplateObject>("Head").pageObjectId, 201);
  // A Receiver's text starts as "unset", so an empty text shows that the inactive object was
  // filled too.
  EXPECT_EQ(Find<Receiver>("Spare").text, "");
  EXPECT_THAT(TextsOf("List"), ElementsAre("a", "b", "c"));
  EXPECT_THAT(TextsOf("Short"), ElementsAre("a"));
  EXPECT_EQ(Find<PlainList>("List").pageObjectListId, 71);
  EXPECT_EQ(Find<PlainList>("List").readyCount, 1);
  EXPECT_EQ(Find<PlainList>("Unused").readyCount, 0);
}

TEST_F(PageFillingTest, ABindingThatFailsIsLoggedAndThePageOpens) {
  const struct {
    std::string binding, value;
    // A case that leaves this out expects one log entry. The missing picture logs three, and the
    // downloadable binding none, as holding back its text does not count as a failure.
    std::size_t errors = 1;
  } cases[] = {
      {"propertyName: number, propertyType: System.Int32, propertySource: self@Receiver", "many"},
      {"propertyName: text, propertyType: No.Such.Type, propertySource: self@Receiver", "x"},
      {"propertyName: text, propertyType: System.Int32, propertySource: self@Receiver", "1"},
      {"propertyName: absent, propertyType: System.String, propertySource: self@Receiver", "x"},
      {"propertyName: text, propertyType: System.String", "x"},
      {"propertyName: sprite, propertyType: CorvaEngine.Sprite, propertySource: self@Receiver",
       "lost", 3},
      {"propertyName: text, propertyType: System.String, propertySource: self@Receiver, "
       "downloadable: true",
       "x", 0},
  };
  for (const auto& [binding, value, errors] : cases) {
    SCOPED_TRACE(binding);
    page.pageObjects = {ObjectOf(1, {Content(1, value)})};
    UsePages("- {name: Head, Receiver: {}, TemplateObject: {id: 1, propertyCollection: [{id: 1, " +
             binding + "}]}}");
    Open(1);
    EXPECT_THAT(std::exchange(finished, {}), ElementsAre(1));
    EXPECT_EQ(TakeErrors().size(), errors);
    EXPECT_EQ(head().text, "unset");
    // The raw value is noted on the binding even when the component did not take it.
    EXPECT_EQ(Find<TemplateObject>("Head").propertyCollection[0].propertyValue, value);
  }
}

TEST_F(PageFillingTest, FilesComeFromWhereTheModeKeepsThem) {
  packedFolder().Put(AppState::GetFileServerPackedAssetsPath("pic", ""), Picture(2));
  server.Put("files/pic", Picture(3));
  const std::string address = server.address() + "/tavio/player/download/film";
  // The pictures at the three places are 1, 2 and 3 wide, so the width tells which was loaded. The
  // film is put nowhere, so a local address does not depend on the file being there: film with
  // video/mp4 becomes FI/FILM.mp4, its first two letters as folder and all in capitals. Streaming
  // sends CachedOnline to the server for the film while the picture still comes from the data
  // folder.
  const std::tuple<Mode, bool, int, std::string> cases[] = {
      {Mode::Default, false, 1, dataFolder().path() + "/fileserver/FI/FILM.mp4"},
      {Mode::CachedOnline, true, 1, address},
      {Mode::PreCachedOffline, false, 2, packedFolder().path() + "/FileServer/FI/FILM.mp4"},
      {Mode::Live, false, 3, address},
  };
  for (const auto& [mode, isStreaming, pictureWidth, video] : cases) {
    app().contentDownloadMode = mode;
    PageContentData film = Content(6, "film");
    film.contentType = "video/mp4";
    film.templateContent.isStreaming = isStreaming;
    page.pageObjects = {ObjectOf(1, {FileContent(2, "pic"), film})};
    Open(1);
    ASSERT_TRUE(head().sprite);
    EXPECT_EQ(head().sprite->texture->width(), pictureWidth);
    EXPECT_EQ(head().videoAddress, video);
  }
}

TEST_F(PageFillingTest, ManyRowsTakeNoMoreFramesThanOne) {
  std::vector<std::int64_t> frames;
  for (const int count : {1, 300}) {
    page.pageObjectLists = {
        {.templateObjectList{1}, .pageObjectGroups = std::vector(count, Row(0, "a"))}};
    const std::int64_t start = Time::frameCount();
    app().LoadPageByNode(1, {});
    // finished is not cleared between passes while frames gains one entry in each, so the first
    // pass waits for 1 > 0 and the second for 2 > 1.
    ASSERT_TRUE(AdvanceUntil([&] { return finished.size() > frames.size(); }));
    frames.push_back(Time::frameCount() - start);
    EXPECT_TRUE(Find<PlainList>("List").rows.at(count - 1)->GetComponent<Receiver>()->sprite);
  }
  EXPECT_LE(frames[0], 6);
  EXPECT_EQ(frames[1], frames[0]);
}

TEST_F(PageFillingTest, APictureThatComesTooLateIsDropped) {
  app().contentDownloadMode = Mode::Live;
  server.Put("files/slow", Picture(1));
  server.Put("files/quick", Picture(2));
  // Two, as slow is asked for once by page 1 and once more in the loop below; quick is let
  // through.
  server.Stall({.piece = "/slow", .times = 2});
  page.pageObjects = {ObjectOf(1, {FileContent(2, "slow")})};
  Open(1);
  EXPECT_TRUE(overlay().isShown);

  // Its scene has gone.
  Open(2);
  EXPECT_FALSE(overlay().isShown);
  // Its object has been filled again, as a recycled row is.
  for (const char* hash : {"slow", "quick"}) {
    const PageObjectData object = ObjectOf(1, {FileContent(2, hash)});
    AppController::PopulateTemplateObject(Find<TemplateObject>("Head"), &object);
    Settle();
  }
  server.Release();
  Advance(1);
  EXPECT_EQ(head().sprite->name, "quick");
  // Page 1 does not finish, since it was left while its picture was still on the way.
  EXPECT_THAT(finished, ElementsAre(2));
}

TEST_F(PageFillingTest, OnlyTheAnswersOfARunningActivityAreShuffled) {
  PageData& activity = AddPage(10);
  activity.setKind(PageKind::Activity);
  activity.pageNode->shuffleItemAnswers = true;
  PageData& item = AddPage(11, 10);
  item.setKind(PageKind::Quiz);
  // Makes list 72, shown in Short, the answers; list 71 in List must keep its order.
  item.answer.id = 72;
  item.pageObjectLists = {{.id = 71, .templateObjectList{1}}, {.id = 72, .templateObjectList{2}}};
  app().setPageCollection(std::make_shared<PageCollection>(pages));
  app().appData = std::make_shared<AppData>();
  app().contentDownloadMode = Mode::Live;

  Open(11);
  EXPECT_FALSE(Find<PlainList>("Short").shuffle);
  // As a data load leaves them: the server holds no attempt.
  ActivityManager::SetActivityCollection(std::make_shared<ActivityCollection>(), false);
  ASSERT_TRUE(ActivityManager::StartActivity(10, true));
  Settle();
  EXPECT_THAT(finished, ElementsAre(11, 11));
  EXPECT_FALSE(Find<PlainList>("List").shuffle);
  EXPECT_TRUE(Find<PlainList>("Short").shuffle);
  EXPECT_EQ(Find<PlainList>("Short").readyCount, 1);
}

TEST_F(PageFillingTest, SharesTheFileThatFillsAProperty) {
  PageContentData document = FileContent(7, "doc");
  document.templateContent.downloadable = true;
  page.pageObjects = {ObjectOf(1, {Content(1, "words"), document})};
  page.pageObjectLists = {{.templateObjectList{1}, .pageObjectGroups{Row(0, "a")}}};
  page.pageObjectLists[0].pageObjectGroups[0].pageObjects[0].pageContents[0].id = 1;
  Open(1);

  SceneObject& row = *Find<PlainList>("List").rows.at(0);
  // Sharing looks up the binding that filled the named property and opens the stream address of
  // its file.
  EXPECT_TRUE(AppController::ShareBinaryContent(head(), "pdfFile"));
  EXPECT_TRUE(AppController::ShareBinaryContent(*row.GetComponent<Receiver>(), "sprite"));
  EXPECT_FALSE(AppController::ShareBinaryContent(head(), "text"));
  EXPECT_FALSE(AppController::ShareBinaryContent(head(), "sprite"));
  // Entry 1 is binding 2, the sprite's. With another type on it the lookup no longer finds it,
  // though name and source are unchanged.
  row.GetComponent<TemplateObject>()->propertyCollection[1].propertyType = "CorvaEngine.Texture";
  EXPECT_FALSE(AppController::ShareBinaryContent(*row.GetComponent<Receiver>(), "sprite"));

  EXPECT_THAT(shell().opened, ElementsAre(RuntimeServerManager::GetPlayerGetStreamURL("doc"),
                                          RuntimeServerManager::GetPlayerGetStreamURL("pic")));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("plain-text"), HasSubstr("Could not find"),
                                        HasSubstr("Could not find")));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
