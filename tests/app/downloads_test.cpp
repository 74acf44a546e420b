/*
 * Checks how the app lists, measures, downloads, records, deletes and shares the media files of
 * pages, against a server that can be stalled, cut short, refused or taken offline. Hold()
 * publishes pages and download points and hands the app its collections directly, so that no
 * loading has to come first. A test then starts a routine, gives Answer() to the dialogs it
 * raises, and waits for its end with Await(); the answer must come before the wait, since the
 * routine stands still at its question. The outcome is read from the file store, the records of
 * finished pages, the requests the server received and the progress values.
 */
#include <filesystem>

#include "app/internal/download_prompts.h"
#include "app/loader_test.h"
#include "state/node_list_files.h"

namespace VostDigital::TavioStudio {
namespace {

using namespace testing;

class DownloadsTest : public LoaderTest {
 protected:
  // The pages and points, without any media.
  void Hold(const std::vector<TestPage>& pages, const Points& points) {
    Publish(pages, points);
    // Both collections are read back from the server's own JSON, so the app works with what a
    // client would receive and not with the values given above.
    app().setPageCollection(std::make_shared<PageCollection>(
        Json::Read<PageCollection>(server.Get("en_US/pages.json"))));
    app().setDownloadPointsCollection(std::make_shared<DownloadPointsCollection>(
        Json::Read<DownloadPointsCollection>(server.Get("nodesDownloadPoints.json"))));
    // The listener stays for the rest of the test, so progress gathers the values of each download
    // that follows, not just those of the first.
    app().OnDownloadProgressUpdated.AddListener(nullptr,
                                                [this](double part) { progress.push_back(part); });
  }

  // The number is padded to two digits so that the names sort in the order they are made: F02
  // comes before F10. This lets the result be compared directly with Stored(), which is sorted.
  static Names Hashes(int count) {
    Names hashes;
    for (int i = 0; i < count; ++i) hashes.push_back(fmt::format("F{:02}", i));
    return hashes;
  }

  // Writes each page as its node id, a colon and its files run together, with a space after it:
  // "1:B 2:BR ". A page without files to list still shows as "4: ", so a page that is listed empty
  // can be told from one that is left out.
  static std::string Listing(std::uint64_t node, bool excludeRoot, bool recursive, bool existing) {
    std::string text;
    for (const auto& [page, files] :
         app().GetPageNodeDownloadContents(node, excludeRoot, recursive, existing)) {
      text += fmt::format("{}:", page->pageNode->id);
      for (const PageContentData& file : files) text += file.value;
      text += ' ';
    }
    return text;
  }

  // The shares reported so far, from 0 to 1, oldest first.
  std::vector<double> progress;
};

TEST_F(DownloadsTest, ListsTheFilesOfAPoint) {
  Hold({{1, 0, {"A", "B", "A"}}, {2, 1, {"B"}}, {3, 1, {"C"}}, {4, 3}, {5, 1, {"E"}}},
       {{1, "2, 1,x,3"}, {3, "3,4"}, {4, "4,1"}});
  // Puts A in the store, so that it counts as present while the other files count as missing.
  IOUtils::WriteFile(AppState::GetFileServerPersistentDataPath("A", {}), "a");
  const auto content = [](const char* value, TemplateContentDataFK kind) {
    return PageContentData{.templateContent = std::move(kind), .value = value};
  };
  // Of these six just R and B are files to list. Text, an empty value, a streamed file and one
  // that is marked downloadable are passed over, and B shows once on its page.
  const PageObjectData row{.pageContents = {content("text", {}), content("", {.isBinary = true}),
                                            content("S", {.isBinary = true, .isStreaming = true}),
                                            content("O", {.isBinary = true, .downloadable = true}),
                                            content("R", {.isBinary = true}),
                                            content("B", {.isBinary = true})}};
  app().FindPageByNode(2)->pageObjectLists = {{.pageObjectGroups = {{.pageObjects = {row}}}}};

  // Node 2 has no point of its own, so the point of node 1, which names it, is used. The "x" in
  // that list is skipped, the pages come out as 1, 2, 3 although the list begins with 2, and A is
  // missing because it is stored. B is listed under both pages that use it.
  EXPECT_EQ(Listing(2, false, false, false), "1:B 2:BR 3:C ");
  // Without the root, the page of the point's own node, 1, is left out, not that of the node asked
  // for.
  EXPECT_EQ(Listing(2, true, false, false), "2:BR 3:C ");
  // The last argument turns the choice round: now the stored files are listed. A stands twice on
  // page 1 but is given once.
  EXPECT_EQ(Listing(1, false, false, true), "1:A 2: 3: ");
  // Node 3 is named by the point of node 1 too, but its own point comes first.
  EXPECT_EQ(Listing(3, false, false, false), "3:C 4: ");
  // The points form a circle: 3 leads to 4, 4 leads to 1, and 1 leads to 3 again. The walk must
  // end all the same and give each page once.
  EXPECT_EQ(Listing(3, false, true, false), "1:B 2:BR 3:C 4: ");
  EXPECT_THAT(TakeLog(LogLevel::Warning), IsEmpty());
  // No point names node 5, and its parent's point is not used in its place, so every page is
  // listed and a warning tells of it.
  EXPECT_EQ(Listing(5, false, false, false), "1:B 2:BR 3:C 4: 5:E ");
  EXPECT_THAT(TakeLog(LogLevel::Warning),
              ElementsAre("Could not get download nodes from id 5. Will download all nodes."));
}

// Units are steps of 1024 and nothing is shown as less than 0.1 KB. Below 1 KB one decimal is
// kept, 600 / 1024 giving 0.6; 2560 bytes are 2.5 KB and round up to 3. Gigabytes keep a decimal
// again, as 2.5 GB shows.
TEST_F(DownloadsTest, WritesSizes) {
  for (const auto& [bytes, text] : std::map<double, std::string>{{0, "0.1 KB"},
                                                                 {100, "0.1 KB"},
                                                                 {600, "0.6 KB"},
                                                                 {2560, "3 KB"},
                                                                 {5e6, "5 MB"},
                                                                 {1 << 30, "1 GB"},
                                                                 {2684354560, "2.5 GB"}}) {
    EXPECT_EQ(DownloadPrompts::SizeText(bytes), text);
  }
}

TEST_F(DownloadsTest, ATotalAboveFourMegabytesIsLoggedAsAnError) {
  const struct {
    std::uint64_t bytes;
    LogLevel level;
    const char* text;
  } cases[] = {{5'000'000, LogLevel::Error, "TOTAL BYTES TO DOWNLOAD ->5 MB"},
               {4 << 20, LogLevel::Warning, "TOTAL BYTES TO DOWNLOAD ->4 MB"}};
  for (const auto& [bytes, level, text] : cases) {
    const RoutineHandle download =
        app().DownloadBinaryContents({{.value = "A", .size = bytes}}, true, {});
    Answer("app.cancel");
    Await(download);
    EXPECT_THAT(TakeLog(level), Contains(text));
    // Drops the warnings that are left, so that the next case finds just its own.
    TakeLog(LogLevel::Warning);
  }
  EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(DownloadsTest, KeepsTenTransfersGoing) {
  Hold({{1, 0, Hashes(25)}}, {{1, "1"}});
  // The fourth passes, so that its place is seen to be taken again.
  for (const std::string& hash : Hashes(25)) {
    // A stalled transfer keeps its place, so the number of requests shows how many places there
    // are.
    if (hash != "F03") server.Stall({.piece = "/download/" + hash});
  }
  const RoutineHandle download = app().DownloadPageNode(1, false, {});
  // No time has passed yet: the first ten requests, F00 to F09, go out within the call itself.
  EXPECT_EQ(CountRequests("/download/"), 10U);
  Advance(30);
  // F03 has ended and F10 has taken its place, which makes ten stalled again and eleven requests
  // in all. One file of 25 equal ones is done, hence the progress of 1 / 25.
  EXPECT_EQ(server.stalledCount(), 10);
  EXPECT_EQ(CountRequests("/download/"), 11U);
  EXPECT_DOUBLE_EQ(progress.back(), 1.0 / 25);
  EXPECT_TRUE(download.isRunning());

  server.ClearFaults();
  Await(download);
  EXPECT_EQ(Stored(), Hashes(25));
  // One request for each file: the stalled transfers went on and were not asked for anew.
  EXPECT_EQ(CountRequests("/download/"), 25U);
  // The folder is named after the first two characters of the hash.
  EXPECT_TRUE(files().FileExists("fileserver/F0/.nomedia"));
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_EQ(progress.front(), 0);
  EXPECT_EQ(progress.back(), 1);
}

TEST_F(DownloadsTest, RecordsOnlyThePagesThatAreWhole) {
  // Page 1 has a version of its own, 7, to be found again in the record. Page 3 has no files, and
  // so is whole from the start.
  Hold({{1, 0, {"A"}, 7}, {2, 1, {"A", "B"}}, {3, 1}}, {{1, "1,2,3"}});
  std::vector<std::uint64_t> announced;
  app().OnWillDownloadNodeData.AddListener(
      nullptr, [&](const auto& values) { announced.push_back(values.pageNode->id); });
  server.Truncate({"/download/B"});
  int givenUp = 0;
  const RoutineHandle download = app().DownloadPageNode(2, false, [&givenUp] { ++givenUp; });
  EXPECT_EQ(Answer("app.cancel").title, "app.download.stopped");
  Await(download);
  EXPECT_EQ(givenUp, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("B: ")));
  // A did arrive, but page 2 also needs B, so it gets no record.
  EXPECT_THAT(FinishedNodes(), ElementsAre(1, 3));
  EXPECT_THAT(
      IOUtils::ReadFile(downloadFinishedFilePath()),
      StartsWith(R"({"collection":[{"pageNodeId":1,"pageDataVersion":7,"downloadDate":"2)"));

  // Nodes 1 and 3 lie in the same point as node 2, so page 2 is taken up again. The pages already
  // recorded are not announced a second time, and A, which is stored, is not requested again.
  Await(app().DownloadPageNodes({1, 3}, false, {}));
  EXPECT_THAT(FinishedNodes(), ElementsAre(1, 3, 2));
  EXPECT_THAT(announced, ElementsAre(1, 2, 3, 2));
  EXPECT_EQ(CountRequests("/download/A"), 1U);
}

// Pages 2 and 3 both lose B, but just the record of page 2 goes. That of page 3 is for another
// version than the page now has, and 99 has no page at all; the check leaves both alone. The file
// of records must change along with the collection in memory.
TEST_F(DownloadsTest, TheCheckForgetsCurrentPagesThatHaveLostAFile) {
  Hold({{1, 0, {"A"}}, {2, 1, {"B"}}, {3, 1, {"B"}}}, {{1, "1,2,3"}});
  Await(app().DownloadPageNode(1, false, {}));
  app().FindPageByNode(3)->version = 2;
  app().downloadFinishedCollection->collection.push_back({99});
  IOUtils::DeleteFile(AppState::GetFileServerPersistentDataPath("B", {}));
  Await(app().CheckDownloadedContents());
  EXPECT_THAT(FinishedNodes(), ElementsAre(1, 3, 99));
  EXPECT_THAT(IOUtils::ReadFile(downloadFinishedFilePath()), Not(HasSubstr(R"("pageNodeId":2)")));
}

TEST_F(DownloadsTest, AsksFirst) {
  Hold({{1, 0, {"A", "B"}}, {2, 1}}, {{1, "1,2"}});
  // Just this text is translated; the other dialogs show their keys, which is what the
  // expectations below compare.
  app().currentI18n = std::make_shared<I18n>(I18n{.i18n = {{"app.download.required", "{0} {1}"}}});
  app().i18nFileAvaiable = true;
  int refusals = 0;
  device().network = Reachability::CarrierData;
  RoutineHandle download = app().DownloadPageNode(1, true, [&] { ++refusals; });
  const Dialog metered = Answer("app.cancel");
  EXPECT_EQ(metered.title, "app.download.mobile.data");
  EXPECT_EQ(metered.message, "app.download.required.mobile.data");
  Await(download);
  EXPECT_THAT(Stored(), IsEmpty());
  EXPECT_THAT(FinishedNodes(), IsEmpty());

  device().network = Reachability::LocalNetwork;
  download = app().DownloadPageNode(1, true, [&] { ++refusals; });
  // Two files of 1000 bytes are 1.95 KB, written as 2 KB. Only {0} is filled in.
  EXPECT_EQ(Answer("app.resume").message, "2 KB {1}");
  Await(download);
  EXPECT_THAT(FinishedNodes(), ElementsAre(1, 2));
  // Still the one refusal from the metered connection: an accepted download does not call back.
  EXPECT_EQ(refusals, 1);
}

// Asked while the server does not answer, the question says so; trying again once it does
// downloads at once, without asking about the size a second time.
TEST_F(DownloadsTest, AQuestionWithoutTheServerSaysSoAndTriesAgain) {
  Hold({{1, 0, {"A", "B"}}, {2, 1}}, {{1, "1,2"}});
  int refusals = 0;
  server.setOnline(false);
  RoutineHandle download = app().DownloadPageNode(1, true, [&] { ++refusals; });
  const Dialog offline = Answer("app.retry");
  EXPECT_EQ(offline.title, "app.no.connection");
  EXPECT_EQ(offline.message, "app.download.offline");
  EXPECT_EQ(offline.first.caption, "app.retry");
  // The server is still offline, so trying again brings the same question back.
  EXPECT_EQ(Answer("app.cancel").title, "app.no.connection");
  Await(download);
  EXPECT_EQ(refusals, 1);
  EXPECT_THAT(FinishedNodes(), IsEmpty());

  download = app().DownloadPageNode(1, true, [&] { ++refusals; });
  // The dialog must be open before the server returns; otherwise the question would be the one
  // about the size.
  ASSERT_TRUE(AdvanceUntil([] { return !dialogs().open.empty(); }));
  server.setOnline(true);
  EXPECT_EQ(Answer("app.retry").title, "app.no.connection");
  Await(download);
  EXPECT_THAT(dialogs().open, IsEmpty());
  EXPECT_THAT(FinishedNodes(), ElementsAre(1, 2));
  EXPECT_EQ(refusals, 1);
  TakeErrors();
}

TEST_F(DownloadsTest, FilesWithoutSizesGiveAProgressAllTheSame) {
  Hold({{1, 0, {"A", "B"}}}, {});
  Await(app().DownloadBinaryContents({{.value = "A"}, {.value = "B"}}, false, {}));
  // A NaN fails both comparisons, so this also rules out a share worked out as zero divided by
  // zero.
  EXPECT_THAT(progress, Each(AllOf(Ge(0), Le(1))));
  EXPECT_EQ(progress.back(), 1);
}

TEST_F(DownloadsTest, TwoDownloadsThatShareFilesBothEndWhole) {
  // The first file is under way in both at once. The last is whole before its turn in the second.
  Hold({{1, 0, {"F00", "F24"}}, {2, 1, Hashes(25)}}, {{1, "1"}, {2, "2"}});
  const RoutineHandle first = app().DownloadPageNode(1, false, {});
  const RoutineHandle second = app().DownloadPageNode(2, false, {});
  Await(first);
  Await(second);
  EXPECT_THAT(FinishedNodes(), ElementsAre(1, 2));
  // The pages name 27 files between them, but F00 and F24 are fetched once for both.
  EXPECT_EQ(CountRequests("/download/"), 25U);
}

TEST_F(DownloadsTest, DeletesABranchWithItsNestedPoints) {
  Hold({{1, 0, {"AAA"}}, {2, 1, {"AAB"}}, {3, 2, {"CCC"}}, {4, 3}},
       {{1, "1"}, {2, "2,3"}, {3, "3,4"}});
  Await(app().DownloadPageNodes({1, 2, 3}, false, {}));
  // These two are named after the hash AAB and have to go with it. Page 1's AAA lies in the same
  // folder and has to stay.
  IOUtils::WriteFile("fileserver/AA/AAB.mp4", "video");
  IOUtils::WriteFile("fileserver/AA/AAB_unpacked/index.html", "page");
  std::vector<std::uint64_t> announced;
  app().OnWillDeleteNodeData.AddListener(
      nullptr, [&](const auto& values) { announced.push_back(values.pageNode->id); });

  RoutineHandle deletion = app().DeleteDownloadedBinaryData(2, true);
  EXPECT_EQ(Answer("app.cancel").title, "app.delete");
  Await(deletion);
  // AAA, AAB, CCC and the two files written above; a refusal removes none of them.
  EXPECT_THAT(Stored(), SizeIs(5));
  EXPECT_THAT(FinishedNodes(), SizeIs(4));
  // The announcement is made before the question is answered, so it comes even when the deletion
  // is refused.
  EXPECT_THAT(announced, ElementsAre(2, 3, 4));

  deletion = app().DeleteDownloadedBinaryData(2, true);
  Answer("app.resume");
  Await(deletion);
  EXPECT_THAT(Stored(), ElementsAre("AAA"));
  EXPECT_THAT(FinishedNodes(), ElementsAre(1));
  // The marker file stays behind in a folder that has lost its last media file.
  EXPECT_TRUE(files().FileExists("fileserver/CC/.nomedia"));
}

TEST_F(DownloadsTest, ADeletionKeepsWhatADownloadedPageElsewhereUses) {
  // "freed" is the size the question names, and it counts just the files that will go. In the last
  // case these are SKY, STAR and DEEP, 3000 bytes or "3 KB": STAR is used by two pages of the
  // branch but counted once, and MOON is kept for page 1.
  struct Case {
    const char* name;
    std::vector<TestPage> pages;
    Points points;
    std::vector<std::uint64_t> downloaded;
    const char* freed;
    Names stored;
    std::vector<std::uint64_t> finished;
  };
  // Node 2's branch is deleted. Each file is 1000 bytes.
  const std::vector<Case> cases{
      {"a file of the branch alone",
       {{1, 0, {"HOME"}}, {2, 1, {"SKY"}}},
       {{1, "1"}, {2, "2"}},
       {1, 2},
       "1 KB",
       {"HOME"},
       {1}},
      {"a file that a downloaded page elsewhere uses",
       {{1, 0, {"HOME", "SUN"}}, {2, 1, {"SKY", "SUN"}}},
       {{1, "1"}, {2, "2"}},
       {1, 2},
       "1 KB",
       {"HOME", "SUN"},
       {1}},
      {"a file that a page elsewhere uses, not downloaded",
       {{1, 0, {"HOME", "SUN"}}, {2, 1, {"SKY", "SUN"}}},
       {{1, "1"}, {2, "2"}},
       {2},
       "2 KB",
       {},
       {}},
      {"nested points, with a file that a downloaded page elsewhere uses",
       {{1, 0, {"HOME", "MOON"}},
        {2, 1, {"SKY", "STAR"}},
        {3, 2, {"STAR"}},
        {4, 3, {"MOON", "DEEP"}}},
       {{1, "1"}, {2, "2,3"}, {3, "3,4"}},
       {1, 2, 3},
       "3 KB",
       {"HOME", "MOON"},
       {1}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Restart();
    // The store is emptied by hand, or files kept in the case before would show up in Stored().
    std::filesystem::remove_all(AppState::FileServerPersistentDataPath());
    Hold(test.pages, test.points);
    // With "{0}" as the whole text, the dialog's message is the bare size.
    app().currentI18n = std::make_shared<I18n>(I18n{.i18n = {{"app.data.size.delete", "{0}"}}});
    app().i18nFileAvaiable = true;
    Await(app().DownloadPageNodes(test.downloaded, false, {}));
    const RoutineHandle deletion = app().DeleteDownloadedBinaryData(2, true);
    EXPECT_EQ(Answer("app.resume").message, test.freed);
    Await(deletion);
    EXPECT_EQ(Stored(), test.stored);
    EXPECT_EQ(FinishedNodes(), test.finished);
  }
}

TEST_F(DownloadsTest, HomeOpensOfflineAfterABranchThatSharedItsFilesIsDeleted) {
  Hold({{1, 0, {"HOME", "SUN"}}, {2, 1, {"MENU", "SUN"}}}, {{1, "1"}, {2, "2"}});
  Await(app().DownloadPageNodes({1, 2}, false, {}));
  TakeLog(LogLevel::Warning);
  Await(app().DeleteDownloadedBinaryData(2, false));
  EXPECT_THAT(Stored(), ElementsAre("HOME", "SUN"));
  EXPECT_THAT(TakeLog(LogLevel::Warning), IsEmpty());

  // Forgets the requests of the download above, so that the count at the end covers the opening of
  // the page alone.
  server.ForgetReceived();
  server.Refuse({.piece = "/download/", .times = Dev::Match::kAlways});
  EXPECT_TRUE(app().LoadPageByNode(1, {}));
  Settle();
  EXPECT_THAT(dialogs().open, IsEmpty());
  EXPECT_EQ(app().currentNodeId, 1U);
  EXPECT_EQ(CountRequests("/download/"), 0U);
}

// The server names the file, and a slash in that name would lead out of the folder DOC. Slashes
// become underscores, after which the dots in ".._.._settings.json" are plain characters. A bare
// ".." and an empty name are no file names, so they get a prefix or a substitute.
TEST_F(DownloadsTest, AFileToShareStaysInItsFolder) {
  Hold({{1, 0, {"DOC"}}}, {});
  for (const auto& [given, kept] :
       std::map<std::string, std::string>{{"Report.pdf", "Report.pdf"},
                                          {"../../settings.json", ".._.._settings.json"},
                                          {"/etc/passwd", "_etc_passwd"},
                                          {"..", "_.."},
                                          {"", "__"}}) {
    server.Answer({"download-data"}, {200, fmt::format(R"({{"fileName":"{}"}})", given)});
    std::string path;
    Await(app().DownloadBinaryContent("DOC", false, {}, [&](const auto& done) { path = done; }));
    EXPECT_EQ(path, dataFolder().path() + "/share_temp/DOC/" + kept);
    EXPECT_EQ(IOUtils::ReadFile(path), server.Get("files/DOC"));
    EXPECT_FALSE(overlay().isShown);
  }
  EXPECT_THAT(progress, Each(AllOf(Ge(0), Le(1))));
}

TEST_F(DownloadsTest, AFileToShareThatFailsIsExplained) {
  // One fault for each round: the file's data is refused, then unreadable, and in the third round
  // the data arrives but the file itself is refused.
  server.Refuse({"download-data"});
  server.Garble({"download-data"});
  server.Refuse({"/download/"});
  for (int failure = 0; failure < 3; ++failure) {
    // HOME1 belongs to the course that LoaderTest publishes, as Hold() is not called here. The
    // callback must not run when there is no file to give.
    Await(app().DownloadBinaryContent("HOME1", false, {}, [](const auto&) { ADD_FAILURE(); }));
    EXPECT_EQ(Answer("OK").title, "Error");
    // The overlay is looked at one step after the dialog is closed.
    Step();
    EXPECT_FALSE(overlay().isShown);
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
  }
}

}  // namespace
}  // namespace VostDigital::TavioStudio
