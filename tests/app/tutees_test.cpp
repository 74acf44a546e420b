/*
 * Checks how a tutor's app loads, keeps and weighs the records of one selected tutee.
 * InitTuteeDataLoader() posts what is unsent, removes the files of the tutee before and fills
 * separate stores, such as ActivityManagerTutee, so that the tutor's own records stay apart.
 * GetEvolution() works from those activities and from the weights on the pages, and
 * SetTuteesEvolutionDataInNode() stores such figures for each active tutee in the settings.
 */
#include "app/loader_test.h"
#include "prefs/tavio_player_prefs.h"
#include "records/activities/activity_manager.h"

namespace VostDigital::TavioStudio {
namespace {

using namespace testing;

class TuteesTest : public LoaderTest {
 protected:
  TuteesTest() {
    server.AddPlayer("rui", R"({"tutor":"ana"})");
    server.AddPlayer("eva", R"({"tutor":"ana"})");
    server.AddPlayer("leo", R"({"tutor":"ana","archived":true})");
    server.Put("players/rui/nodesNotAllowed.json", R"({"collection":[3]})");
    // Activity 7 is finished with half the grade. Activity 8 was finished once, but its last
    // attempt has status 4, and it is the last attempt that counts, so 8 adds nothing.
    server.Put("players/rui/activities.json", R"({"collection":[
        {"pageNode":{"id":7},"attempt":1,"username":"rui","status":3,"grade":0.5},
        {"pageNode":{"id":8},"attempt":1,"username":"rui","status":3,"grade":1},
        {"pageNode":{"id":8},"attempt":2,"username":"rui","status":4,"grade":1}]})");
    std::vector<TestPage> pages;
    // Each part is a node and its weight. Node 1 thus gives 7 twice the weight of 8: (2 * 1 + 1 *
    // 0) / 3 = 2/3.
    for (const auto& [node, parts] : std::map<std::uint64_t, std::string>{{1, "7:2,8:1"},
                                                                          {2, ""},
                                                                          {3, "3:9,1:3,7,x:1,7:1"},
                                                                          {4, "5:1,7:1"},
                                                                          {5, "4:1"},
                                                                          {6, "99:3,7:1"},
                                                                          {7, "7:1"},
                                                                          {8, "8:1"}}) {
      pages.push_back({.node = node, .activityNodes = parts});
    }
    Publish(pages);
    Load();
  }

  void Select(const std::string& tutee) {
    server.ForgetReceived();
    Await(app().InitTuteeDataLoader(tutee));
  }

  static bool HasFolder(const char* tutee) {
    return files().FolderExists(AppState::GetTuteesPersistentDataPath(kAppId, tutee));
  }
};

TEST_F(TuteesTest, OneTuteeAtATimeHasFiles) {
  Select("rui");
  EXPECT_THAT(Fetched(), SizeIs(4));
  EXPECT_THAT(app().nodesNotAllowedTuteeCollection->collection, ElementsAre(3));
  // The list that closes node 3 is the tutee's; the tutor may still open it.
  EXPECT_TRUE(app().IsNodeAllowed(3));
  EXPECT_FALSE(ActivityManager::GetLastAttemptActivity(7));
  TavioPlayerPrefsTutee::SetString("level", "two");

  Restart();
  // Another case is still the same tutee: the files are kept and nothing is fetched, while the
  // preference left unsent before the restart is posted.
  Select("RUI");
  EXPECT_THAT(server.Get("players/rui/preferences.json"), HasSubstr("two"));
  EXPECT_THAT(Fetched(), IsEmpty());
  EXPECT_TRUE(ActivityManagerTutee::GetLastAttemptActivity(7));

  // What the slots hold of the tutee before is not the next one's.
  Select("rui");
  Select("eva");
  Select("rui");
  server.setOnline(false);
  // Eva's files went when rui was selected again, so offline there is nothing to load for her. Her
  // stores must then be empty and not show rui's.
  Select("eva");
  EXPECT_FALSE(HasFolder("rui"));
  EXPECT_FALSE(ActivityManagerTutee::GetLastAttemptActivity(7));
  EXPECT_THAT(app().nodesNotAllowedTuteeCollection->collection, IsEmpty());
  TakeErrors();

  server.setOnline(true);
  // This load is not awaited. Clearing the selection while it is under way must still leave no
  // folder behind.
  app().InitTuteeDataLoader("rui");
  Select("");
  EXPECT_EQ(app().currentTuteeUsername, "");
  EXPECT_FALSE(HasFolder("rui") || HasFolder("eva") || HasFolder(""));
}

TEST_F(TuteesTest, WorkThatCannotBePostedWaitsForItsTutee) {
  Select("rui");
  TavioPlayerPrefsTutee::SetString("level", "two");
  RefusePosts();
  Select("eva");
  // The unsent preference stays with rui: it is neither visible under eva nor posted to her.
  EXPECT_FALSE(TavioPlayerPrefsTutee::HasKey("level"));
  TakeErrors();

  server.ClearFaults();
  Restart();
  Select("rui");
  EXPECT_THAT(server.Get("players/rui/preferences.json"), HasSubstr("two"));
  EXPECT_EQ(server.Get("players/eva/preferences.json"), "");
  EXPECT_TRUE(ActivityManagerTutee::GetLastAttemptActivity(7));
}

TEST_F(TuteesTest, WeighsTheFinishedActivities) {
  Select("rui");
  // 2 lists nothing, 3 has pieces that are skipped, 4 and 5 are a cycle, 99 has no page.
  for (const auto& [node, share] : std::map<std::uint64_t, float>{
           {7, 1}, {8, 0}, {1, 2.f / 3}, {2, 0}, {3, .75}, {4, .5}, {6, .25}, {99, 0}}) {
    // Node 3 skips itself, the part without a weight and the part without a number, which leaves
    // (3 * 2/3 + 1 * 1) / 4 = 0.75. In node 6 the weight of 99 still counts: 1 / 4 = 0.25. In node
    // 4 the cycle through 5 gives 0, so 7 makes it 1/2.
    EXPECT_FLOAT_EQ(app().GetEvolution(node, false, true), share) << node;
    // With grades counted each share is halved, because the one activity that adds to it has grade
    // 0.5.
    EXPECT_FLOAT_EQ(app().GetEvolution(node, true, true), share / 2) << node;
    EXPECT_EQ(app().GetEvolution(node, false, false), 0) << node;
  }
}

TEST_F(TuteesTest, StoresTheFiguresOfEachActiveTutee) {
  Select("leo");
  int doneCount = 0;
  server.Refuse({"tutor/students"});
  Await(app().SetTuteesEvolutionDataInNode(1, [&] { ++doneCount; }));
  // The callback runs even when the list of students is refused, but no date is stored for figures
  // that were not made.
  EXPECT_EQ(doneCount, 1);
  EXPECT_FALSE(settings().HasKey(ControllerSettingsKey("1.LastDate")));
  TakeErrors();

  Await(app().SetTuteesEvolutionDataInNode(1, [&] { ++doneCount; }));
  Advance(1);
  EXPECT_EQ(doneCount, 2);
  // The grade of node 1 is (2 * 0.5 + 1 * 0) / 3 = 1/3. Eva has no activities and gets 0. Leo is
  // archived, so no figure is stored and the default, -1, comes back.
  for (const auto& [key, figure] : std::map<std::string, float>{{"rui.Evolution", 2.f / 3},
                                                                {"rui.Grade", 1.f / 3},
                                                                {"rui.ActivitiesInitiated", 0},
                                                                {"rui.ActivitiesFinished", 1},
                                                                {"rui.ActivitiesRedo", 1},
                                                                {"rui.ActivitiesPending", 0},
                                                                {"eva.Evolution", 0},
                                                                {"leo.Evolution", -1}}) {
    EXPECT_NEAR(settings().GetFloat("VostDigital.TavioStudio.AppController.1." + key, -1), figure,
                1e-6)
        << key;
  }
  EXPECT_TRUE(settings().HasKey(ControllerSettingsKey("1.LastDate")));
  // Making figures for the others does not change who is selected.
  EXPECT_EQ(app().currentTuteeUsername, "leo");
  EXPECT_FALSE(overlay().isShown);
}

}  // namespace
}  // namespace VostDigital::TavioStudio
