/*
 * Follows visits to nodes and objects from the moment they are added, through a file for each
 * kind, to a post about a minute later and back by a fetch. Visits shows the node items in the
 * order they are held, with a star on those the server has not confirmed. The cases break that
 * path with a restart, a held post, a sign-out or a change of user, and check that no unsent visit
 * is lost.
 */
#include "records/progress/progress_manager.h"
#include "state/change_stamps.h"
#include "support/server/server_test.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ProgressTest : public ServerTest {
 protected:
  static constexpr const char* kPost = "POST /tavio/player/progress/pagenode";

  // Node ids, with a "*" when dirty.
  static std::string Visits() {
    std::string text;
    for (const ProgressNodeItem& item : ProgressManager::progressNodeCollection().collection) {
      text +=
          fmt::format("{}{}{}", text.empty() ? "" : " ", item.pageNodeId, item.dirty ? "*" : "");
    }
    return text;
  }

  void Visit(std::initializer_list<std::uint64_t> nodeIds) {
    for (const std::uint64_t nodeId : nodeIds) {
      ProgressManager::AddProgressNodeItem(nodeId);
      // The step gives each visit a time of its own.
      Step();
    }
  }
};

TEST_F(ProgressTest, ItemsGoThroughTheirFilesToTheServerAndBack) {
  ProgressManager::AddProgressObjectItem(5);
  EXPECT_EQ(dataFolder().Get("apps/DE/DEMO/players/AN/ANA/playerProgressOnObjects.json"),
            R"({"lastProgPageObj":"0001-01-01T00:00:00.000Z","collection":[{"appId":"demo",)"
            R"("username":"ana","pageObjectId":5,"dateCreated":"0001-01-01T00:00:00.000Z",)"
            R"("lastUpdated":"0001-01-01T00:00:00.000Z","localDate":"2025-03-04T12:00:00.000Z",)"
            R"("localUpdated":"0001-01-01T00:00:00.000Z","dirty":true}]})");
  // Saving one kind of item creates both files at first, the other with an empty collection.
  EXPECT_EQ(dataFolder().Get("apps/DE/DEMO/players/AN/ANA/playerProgressOnNodes.json"),
            R"({"lastProgNodeData":"0001-01-01T00:00:00.000Z","collection":[]})");

  Restart();
  EXPECT_TRUE(ProgressManager::Deserialize());
  ChangeStamps::currentProgNodeData.SetFor(kUser, "old");
  ChangeStamps::currentProgPageObj.SetFor(kUser, "old");
  files().operations.clear();
  // With both files in place, only the one that changed is written.
  Visit({1});
  EXPECT_THAT(files().PathsOf(FileOperation::Kind::Commit),
              ElementsAre(ProgressManager::progressNodeFilePath()));
  Visit({2, 1});
  Await(ProgressManager::PostDirtyProgressObjectItemsNow());
  Advance(59);
  // After 59 seconds all three visits still wait, and two seconds later they are sent. The two
  // items for node 1 then shrink to the later one, while the server keeps all three, as the fetch
  // at the end shows.
  EXPECT_EQ(Visits(), "1* 2* 1*");
  Advance(2);
  EXPECT_EQ(Visits(), "2 1");
  EXPECT_FALSE(ProgressManager::IsDirty());
  EXPECT_THAT(ChangeStamps::currentProgNodeData.GetFor(kUser), testing::EndsWith("Z"));
  EXPECT_THAT(ChangeStamps::currentProgPageObj.GetFor(kUser), testing::EndsWith("Z"));

  ProgressManager::DeleteAll(false);
  ProgressManager::FetchAgain();
  EXPECT_FALSE(ProgressManager::Deserialize());
  Advance(1);
  EXPECT_EQ(Visits(), "1 2 1");
  EXPECT_EQ(ProgressManager::progressObjectCollection().collection.size(), 1);
}

TEST_F(ProgressTest, AVisitDuringAPostOutlivesTheAnswerForItsNode) {
  server.Stall({kPost});
  ProgressManager::AddProgressNodeItem(1);
  ProgressManager::PostDirtyProgressNodeItemsNow();
  // Within the same millisecond, so that nothing tells the two apart.
  ProgressManager::AddProgressNodeItem(1);
  const RoutineHandle waiting = ProgressManager::WaitForPost();
  Visit({2});
  server.Release();
  Await(waiting);
  // The answer clears just the item that was sent, which now stands last. The second visit to node
  // 1 stays dirty, although its node and time are the same.
  EXPECT_EQ(Visits(), "1* 2* 1");
  Advance(61);
  EXPECT_EQ(Visits(), "1 2");
}

TEST_F(ProgressTest, UnsentVisitsOutliveSignOutAndMirroring) {
  Visit({1, 2});
  Await(ProgressManager::PostDirtyProgressNodeItemsNow());
  Visit({1});
  // Drops the confirmed visits, keeps the unsent one in the file and ends the timed post: nothing
  // more is sent in the next 200 seconds.
  ProgressManager::DeleteConfirmed(true);
  Advance(200);
  EXPECT_EQ(BodiesSentTo(kPost).size(), 1);
  EXPECT_TRUE(ProgressManager::Deserialize());
  EXPECT_EQ(Visits(), "1*");

  SignIn("bruno");
  Await(RuntimeServerManager::GetProgressNode(app(), kAppId, kUser, {}));
  // The visits fetched for ana go to her file while bruno is signed in. They join the unsent 1*
  // there instead of replacing it.
  EXPECT_TRUE(ProgressManager::MirrorProgressNodeCollection(
      kUser, RuntimeServerManager::getProgressNodeResponse()));
  EXPECT_EQ(Visits(), "");
  Restart();
  EXPECT_EQ(Visits(), "1 2 1*");
}

TEST_F(ProgressTest, TheLiveModePostsWithoutAFile) {
  app().contentDownloadMode = AppState::ContentDownloadMode::Live;
  Visit({1});
  EXPECT_FALSE(ProgressManager::Serialize() || ProgressManager::Deserialize());
  Advance(61);
  ProgressManager::DeleteAll(false);
  ProgressManager::FetchAgain();
  Advance(1);
  EXPECT_EQ(Visits(), "1");
  EXPECT_THAT(files().operations, IsEmpty());
}

TEST_F(ProgressTest, AnItemNeedsAnIdAUserAndAnApp) {
  ProgressManager::AddProgressNodeItem(0);
  ProgressManager::AddProgressObjectItem(0);
  app().currentUsername = "";
  ProgressManager::AddProgressNodeItem(1);
  // A blank app id counts as missing. The username is still empty, yet the error names the app id,
  // so for objects the app is checked before the user.
  app().appId = " ";
  ProgressManager::AddProgressObjectItem(1);
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Will not add page progress item because NodeId is invalid.",
                          "Will not add object progress item because ObjectId is invalid.",
                          "Will not add page progress item because current logged in user is null.",
                          "Will not add object progress item because AppId is null."));
  EXPECT_THAT(dataFolder().AllFiles(), IsEmpty());
}

}  // namespace
}  // namespace VostDigital::TavioStudio
