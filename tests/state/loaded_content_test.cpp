
/*
 * Checks what the app state makes of loaded content: the page tree, the access rules, pending
 * updates and texts, and then the files that hold the node lists. The first fixture builds
 * collections in memory and hands them to the setters, with no server or file involved. The second
 * writes through the file classes and compares the stored JSON character by character, then reads
 * it back after a restart or after damaging it.
 */
#include <gmock/gmock.h>

#include "engine/json/json.h"
#include "foundation/io_utils.h"
#include "state/node_list_files.h"
#include "support/state/state_test.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <class T>
std::shared_ptr<T> Parsed(std::string_view json) {
  return std::make_shared<T>(Json::Read<T>(json));
}

class LoadedContentTest : public StateTest {
 protected:
  struct Node {
    std::uint64_t id, parentId;
    std::uint32_t version = 0;
  };

  // The root is node 1. The pages get the ids 100, 101 and so on.
  static void Load(const std::vector<Node>& nodes) {
    auto pages = std::make_shared<PageCollection>(PageCollection{.rootPageNodeId = 1});
    for (const Node& node : nodes) {
      auto page = std::make_shared<PageData>();
      // The size is read before the page is added, so the first page gets 100. In the small trees
      // page ids and node ids never meet, so a lookup that mixes them up finds nothing.
      page->id = 100 + pages->collection.size();
      page->version = node.version;
      page->pageNode->id = node.id;
      page->pageNode->parentId = node.parentId;
      pages->collection.push_back(page);
    }
    app().setPageCollection(pages);
  }

  // Each as "id@depth".
  static std::vector<std::string> Below(std::uint64_t nodeId) {
    std::vector<std::string> found;
    // The 1 is the depth given to the direct children, and each further level adds one.
    for (const auto& [node, depth] : app().FindPageChildrenByNode(nodeId, 1)) {
      found.push_back(fmt::format("{}@{}", node->id, depth));
    }
    return found;
  }
};

TEST_F(LoadedContentTest, TheTreeFollowsTheOrderOfTheCollection) {
  EXPECT_FALSE(app().FindPage(100));
  EXPECT_THAT(Below(1), IsEmpty());

  // Children may come before their parents, as node 5 does before node 2. The walk goes level by
  // level: 3 precedes 2 as in the collection, and so 4, the child of 3, precedes 5, although the
  // page of 5 is the first of all.
  Load({{5, 2}, {3, 1}, {1, 0}, {2, 1}, {4, 3}, {9, 77}, {9, 78}});
  // Setting the same collection again must not list the children twice.
  app().setPageCollection(app().pageCollection());
  EXPECT_THAT(Below(1), ElementsAre("3@1", "2@1", "4@2", "5@2"));
  EXPECT_THAT(app().FindPageByNode(1)->pageNode->children,
              ElementsAre(app().FindPage(101)->pageNode, app().FindPage(103)->pageNode));
  // Pages 105 and 106 share node 9, and the lookup by node gives the first.
  EXPECT_EQ(app().FindPageByNode(9)->pageNode->pageData.id, 105);
  EXPECT_FALSE(app().FindPageByNode(77));
  // The result follows the collection, not the request. Node 9 is asked for twice but adds its two
  // pages once, and 77, which is only named as a parent, adds nothing.
  EXPECT_THAT(app().FindPagesOfNodes(std::vector<std::uint64_t>{9, 77, 5, 9}),
              ElementsAre(app().FindPage(100), app().FindPage(105), app().FindPage(106)));
}

TEST_F(LoadedContentTest, ACycleOfParentsEndsTheWalkAndLeaksNothing) {
  // Nodes 1, 2 and 3 form a ring, 7 is its own parent, and 8 and 9 are each other's. A walk ends
  // on coming back to a node it has met, and the start is not listed among its own descendants.
  Load({{3, 2}, {2, 1}, {1, 3}, {7, 7}, {8, 9}, {9, 8}});
  EXPECT_THAT(Below(1), ElementsAre("2@1", "3@2"));
  EXPECT_THAT(Below(7), IsEmpty());
  EXPECT_THAT(Below(8), ElementsAre("9@1"));
  // A weak pointer, so that the test does not keep the node alive. It must expire once another
  // collection is loaded, which fails if the links of a ring own each other.
  const std::weak_ptr<PageNodeFK> inRing = app().FindPageByNode(9)->pageNode;

  std::vector<Node> ring;
  // Node 1 hangs below node 10,000 and every other node below the one before it, so the last lies
  // 9,999 levels deep. Work that recursed once per level would need as many nested calls.
  for (std::uint64_t id = 1; id <= 10'000; ++id) ring.push_back({id, id == 1 ? 10'000 : id - 1});
  Load(ring);
  EXPECT_TRUE(inRing.expired());
  EXPECT_EQ(Below(1).back(), "10000@9999");
}

TEST_F(LoadedContentTest, LoadingGivesEachKindItsExactText) {
  // A known class is recognised despite its case and accent and is replaced by its exact spelling.
  // An unknown one keeps its text and counts as an ordinary page.
  app().setPageCollection(Parsed<PageCollection>(R"({"collection":[
      {"id":1,"class":"TAVIO32.PAGEDATAITEMQUÍZ"}, {"id":2,"class":"tavio32.Other"}]})"));
  EXPECT_EQ(app().FindPage(1)->class_, "tavio32.PageDataItemQuiz");
  EXPECT_TRUE(app().FindPage(1)->isActivityItem());
  EXPECT_EQ(app().FindPage(2)->class_, "tavio32.Other");
  EXPECT_EQ(app().FindPage(2)->kind(), PageKind::Page);
}

TEST_F(LoadedContentTest, AListedNodeOpensOnlyThroughOneTeamThatSatisfiesEveryGroup) {
  Load({{1, 0}, {2, 1}});
  EXPECT_TRUE(app().IsNodeAllowed(2));
  app().setNodesNotAllowedCollection(
      Parsed<NodesNotAllowedCollection>(R"({"collection":[2,3,4]})"));
  // Inside a group one tag is enough, but every group must be met: node 2 needs "a" or "b", and
  // also "c". Its second entry is ignored. Otherwise the team with "c" and "b" would fail for want
  // of "a", or a team with just "a" would pass.
  app().setNodeTagsCollection(
      std::make_shared<NodeTagsCollection>(Json::Read<std::vector<NodeTagsData>>(R"([
      {"pageNode":{"id":1},"tags":[["z"]]}, {"pageNode":{"id":2},"tags":[["a","b"],["c"]]},
      {"pageNode":{"id":2},"tags":[["a"]]}, {"pageNode":{"id":3},"tags":[]}])")));

  // Tags of different teams do not add up, their case matters, and a team whose period has ended
  // does not count.
  const std::pair<std::string, bool> cases[] = {
      {R"([{"tags":["a"]},{"tags":["c","b"]}])", true},
      {R"([{"tags":["a"]},{"tags":["c"]}])", false},
      {R"([{"tags":["B","c"]}])", false},
      {R"([{"tags":["b","c"],"restrictByPeriod":true,"dateEnd":"2020-01-01T00:00:00Z"}])", false},
      {"[]", false}};
  for (const auto& [teams, allowed] : cases) {
    SCOPED_TRACE(teams);
    Json::ReadInto(teams, app().teams.collection);
    EXPECT_EQ(app().IsNodeAllowed(2), allowed);
    EXPECT_EQ(app().IsPageAllowed(101), allowed);
    // Node 1 has a tag that no team holds, but it is not on the list, and tags restrict only
    // listed nodes. Nodes 3 and 4 are listed without usable tags, so no team can open them.
    EXPECT_TRUE(app().IsNodeAllowed(1));
    EXPECT_FALSE(app().IsNodeAllowed(3));
    EXPECT_FALSE(app().IsNodeAllowed(4));
  }
}

TEST_F(LoadedContentTest, UpdatesAreJudgedByTheNodesDownloadPoint) {
  Load({{1, 0, 2}, {2, 1, 0}, {3, 1, 5}, {4, 3, 1}, {5, 1, 0}, {6, 1, 1}});
  app().setDownloadPointsCollection(Parsed<DownloadPointsCollection>(R"({"collection":[
      {"pageNode":1,"downloadPoints":"1,2,3"}, {"pageNode":3,"downloadPoints":"2,3,4"},
      {"pageNode":6,"downloadPoints":"6"}]})"));
  // Points 1 and 3 both cover nodes 2 and 3. Node 2 gets the first that covers it, while node 3
  // gets its own. With true, being covered by another node's point is not enough.
  EXPECT_EQ(app().GetDownloadPointData(2, false)->pageNode, 1);
  EXPECT_EQ(app().GetDownloadPointData(3, false)->pageNode, 3);
  EXPECT_FALSE(app().GetDownloadPointData(2, true));
  EXPECT_TRUE(app().NodeHasUpdates(2));

  // A page is new when its version is above the recorded one. For point 1 that is 2 against 3, 0
  // against no record, and 5 against 5, so nothing is new. Point 3 also covers node 4, where 1
  // stands against the first record's 0.
  app().downloadFinishedCollection = Parsed<DownloadFinishedCollection>(R"({"collection":[
      {"pageNodeId":1,"pageDataVersion":3}, {"pageNodeId":3,"pageDataVersion":5},
      {"pageNodeId":4,"pageDataVersion":0}, {"pageNodeId":4,"pageDataVersion":1}]})");
  EXPECT_FALSE(app().NodeHasUpdates(2));
  EXPECT_TRUE(app().NodeHasUpdates(3)) << "the first record of node 4 counts";
  EXPECT_TRUE(app().NodeHasUpdates(5)) << "outside every point, every page counts";
  EXPECT_TRUE(app().NodeHasUpdates(6)) << "no record is version 0";
}

TEST_F(LoadedContentTest, ALoadedTextTableNeverGivesTheDefault) {
  app().currentI18n = Parsed<I18n>(R"({"i18n":[{"key":"app.ok","value":"Certo"}]})");
  // The table is already set but stays unused until the flag below is raised. Until then the
  // default is given, or the key where there is none.
  EXPECT_EQ(AppState::GetI18n("app.ok", "OK"), "OK");
  EXPECT_EQ(AppState::GetI18n("app.ok"), "app.ok");
  app().i18nFileAvaiable = true;
  EXPECT_EQ(AppState::GetI18n("app.ok", "OK"), "Certo");
  // With the table in use, a missing text shows as its key even though a default is passed.
  EXPECT_EQ(AppState::GetI18n("app.retry", "Retry"), "app.retry");
}

class NodeListFilesTest : public StateTest {
 protected:
  static std::string Stored(const std::string& path) {
    // The app's folder is spelled out here rather than taken from the layout, so a change of the
    // layout shows up as a missing file.
    return IOUtils::ReadFile("apps/DE/DEMO/" + path);
  }
};

TEST_F(NodeListFilesTest, EachListHasItsFileAndForm) {
  app().currentTuteeUsername = "rui";
  // The largest 64-bit id must be written with all its digits. Passing through a double would
  // round it.
  EXPECT_TRUE(NodesNotAllowedFile::Serialize({{7, UINT64_MAX}}));
  EXPECT_TRUE(NodesNotAllowedTuteeFile::Serialize({}));
  // This list is stored as a bare array, while the others are wrapped in an object with a
  // "collection".
  EXPECT_TRUE(NodeTagsFile::Serialize({{{{101}, {{"a"}, {"b", "c"}}}}}));
  EXPECT_TRUE(DownloadFinishedFile::Serialize({{{4, 2}}}));
  EXPECT_EQ(Stored("players/AN/ANA/nodesNotAllowed.json"),
            R"({"collection":[7,18446744073709551615]})");
  EXPECT_EQ(Stored("tutees/RUI/nodesNotAllowed.json"), R"({"collection":[]})");
  EXPECT_EQ(Stored("nodesTags.json"), R"([{"pageNode":{"id":101},"tags":[["a"],["b","c"]]}])");
  EXPECT_EQ(Stored("en_US/nodesDownloadFinished.json"),
            R"({"collection":[{"pageNodeId":4,"pageDataVersion":2,)"
            R"("downloadDate":"0001-01-01T00:00:00.000Z"}]})");

  Restart();
  NodeTagsCollection tags;
  EXPECT_TRUE(NodeTagsFile::Deserialize(tags));
  EXPECT_THAT(tags.collection.at(0).tags.at(1), ElementsAre("b", "c"));

  // The list starts with one entry to show who touches it. A missing file returns false, broken
  // JSON throws and leaves the entry in place, and a valid object without the field empties the
  // list.
  NodesNotAllowedCollection nodes{{1}};
  app().currentUsername = "bob";
  EXPECT_FALSE(NodesNotAllowedFile::Deserialize(nodes));
  IOUtils::WriteFile(nodesNotAllowedFilePath(), R"({"collection":[2,)");
  EXPECT_THROW(NodesNotAllowedFile::Deserialize(nodes), Json::Error);
  EXPECT_THAT(nodes.collection, ElementsAre(1));
  IOUtils::WriteFile(nodesNotAllowedFilePath(), "{}");
  EXPECT_TRUE(NodesNotAllowedFile::Deserialize(nodes));
  EXPECT_THAT(nodes.collection, IsEmpty());
  NodesNotAllowedFile::DeleteAll();
  EXPECT_FALSE(NodesNotAllowedFile::Deserialize(nodes));
}

TEST_F(NodeListFilesTest, TheLiveModeLeavesTheDiskAlone) {
  // Written before the mode changes, so that there is a file which the calls below could overwrite
  // or delete.
  NodesNotAllowedFile::Serialize({{7}});
  app().contentDownloadMode = AppState::ContentDownloadMode::Live;
  NodesNotAllowedCollection nodes;
  EXPECT_FALSE(NodesNotAllowedFile::Serialize(nodes));
  EXPECT_FALSE(NodesNotAllowedFile::Deserialize(nodes));
  NodesNotAllowedFile::DeleteAll();
  EXPECT_EQ(Stored("players/AN/ANA/nodesNotAllowed.json"), R"({"collection":[7]})");
}

}  // namespace

}  // namespace VostDigital::TavioStudio
