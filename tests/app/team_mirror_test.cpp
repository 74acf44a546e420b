/*
 * Checks the mirror that copies the records of a team's members onto the device of the signed-in
 * player, so that a member can later work there offline. The fixture loads as the player and
 * writes the team's list to disk, where InitTeamDataLoader() reads it; a run then fetches pictures
 * and the records that changed for the other member. The tests look at both sides: what was
 * requested, and what bruno's files hold. Throughout a run the player stays the active user, and
 * the player's own stamps and records must not mix with the member's.
 */
#include "app/loader_test.h"
#include "prefs/tavio_player_prefs.h"
#include "records/progress/progress_manager.h"
#include "state/change_stamps.h"

namespace VostDigital::TavioStudio {
namespace {

using namespace testing;

class TeamMirrorTest : public LoaderTest {
 protected:
  TeamMirrorTest() {
    server.AddPlayer("bruno");
    server.Put("files/FACE", "ana's face");
    server.Put("files/NOBODY", "a blank face");
    server.Put("players/bruno/nodesNotAllowed.json", R"({"collection":[3]})");
    server.Put("players/bruno/preferences.json", R"({"collection":[{"key":"old","value":"1"}]})");
    server.Put("pt_BR/notifications.json",
               R"({"content":[{"id":5,"status":1},{"id":6,"status":3}],"deleted":[]})");
    Load();
    app().currentTeamToken = "class-a";
    // "Ana" is the signed-in player spelled with a capital. The mirror has to leave that entry out
    // whatever its case, so requests for both spellings are counted later.
    IOUtils::WriteFile(AppState::GetTeamsPersistentDataPath(kAppId, "class-a") + "/teamData.json",
                       R"({"team":[{"username":"Ana","picture":"FACE"},{"username":"bruno"}],)"
                       R"("notFoundPicture":"NOBODY"})");
    Advance(1);
  }

  void Mirror() {
    // Forgetting first makes the counts and Fetched() speak of this run alone.
    server.ForgetReceived();
    Await(app().InitTeamDataLoader());
  }

  static std::string PathOfBruno(const std::string& name) {
    return AppState::GetPlayersPersistentDataPath(kAppId, "bruno") + '/' + name;
  }
  static std::string FileOfBruno(const std::string& name) {
    return IOUtils::ReadFile(PathOfBruno(name));
  }

  // As if he had used this device.
  void LoadAsBruno(const std::function<void()>& work = [] {}) {
    SignIn("bruno");
    Load();
    Advance(1);
    work();
    SignIn(kUser);
    Load();
    Advance(1);
  }
};

TEST_F(TeamMirrorTest, LetsAMemberWorkWithoutAConnection) {
  Mirror();
  EXPECT_EQ(CountRequests("/ana"), 0U);
  EXPECT_EQ(CountRequests("/Ana"), 0U);
  EXPECT_EQ(CountRequests("appstats"), 0U);
  EXPECT_THAT(Stored(), IsSupersetOf({"FACE", "NOBODY"}));
  // With no notifications on the device yet, the request ends in 0. Once 5 and 6 are held, a later
  // run asks from 6.
  EXPECT_EQ(CountRequests("/notification/demo/pt_BR/bruno/0"), 1U);
  // The member's own store tells the server that they were delivered.
  EXPECT_EQ(
      FileOfBruno("pt_BR/playerNotifications.json"),
      R"({"content":[{"id":5,"title":"","body":"","groupBy":"",)"
      R"("dateCreated":"0001-01-01T00:00:00.000Z","dateExpiration":"0001-01-01T00:00:00.000Z",)"
      R"("attachments":[],"status":2,"silent":false,"dirty":true},)"
      R"({"id":6,"title":"","body":"","groupBy":"",)"
      R"("dateCreated":"0001-01-01T00:00:00.000Z","dateExpiration":"0001-01-01T00:00:00.000Z",)"
      R"("attachments":[],"status":3,"silent":false,"dirty":false}],"deleted":[]})");
  EXPECT_EQ(ChangeStamps::currentActivity.GetFor("bruno"), "");
  EXPECT_FALSE(files().FileExists(PathOfBruno("playerTeams.json")));
  // Node 3 is closed to bruno only; mirroring his list does not replace the one in force for the
  // player.
  EXPECT_TRUE(app().IsNodeAllowed(3));

  server.setOnline(false);
  // With the server away, what bruno sees after the restart can only come from the mirrored files.
  Restart();
  SignIn("bruno");
  Load();
  EXPECT_FALSE(app().IsNodeAllowed(3));
  EXPECT_TRUE(TavioPlayerPrefs::HasKey("old"));
  TakeErrors();
}

TEST_F(TeamMirrorTest, AsksOnlyForWhatHasChangedOrIsDamaged) {
  LoadAsBruno();
  // The client's last answer about preferences is now the player's own.
  server.Put("players/ana/preferences.json", R"({"collection":[{"key":"anas","value":"1"}]})");
  Load();
  Advance(1);
  ASSERT_TRUE(TavioPlayerPrefs::HasKey("anas"));
  Mirror();
  EXPECT_EQ(CountRequests("/bruno"), 1U);
  EXPECT_THAT(Fetched(), IsEmpty());

  server.Put("players/bruno/nodesNotAllowed.json", R"({"collection":[4]})");
  IOUtils::WriteFile(PathOfBruno("playerActivities.json"), "{");
  // The refusal leaves the old list in the file. The damaged activities are fetched in the same
  // run, so the next run asks for the list alone: a failed fetch is not taken as done.
  server.Refuse({"not-allowed"});
  Mirror();
  EXPECT_THAT(Fetched(), ElementsAre("v2/nodes-not-allowed", "activity/answers"));
  EXPECT_EQ(FileOfBruno("nodesNotAllowed.json"), R"({"collection":[3]})");
  TakeErrors();

  Mirror();
  EXPECT_THAT(Fetched(), ElementsAre("v2/nodes-not-allowed"));
  EXPECT_EQ(FileOfBruno("nodesNotAllowed.json"), R"({"collection":[4]})");
  EXPECT_EQ(CountRequests("/notification/demo/pt_BR/bruno/6"), 1U);
  // His preferences are still his own, although the last ones the client was sent before the run
  // were the player's.
  EXPECT_THAT(FileOfBruno("playerPreferences.json"),
              AllOf(HasSubstr("old"), Not(HasSubstr("anas"))));
}

TEST_F(TeamMirrorTest, KeepsAMembersUnsentWorkAndThePlayersStamps) {
  LoadAsBruno([] { TavioPlayerPrefs::SetString("colour", "green"); });
  server.Put("players/bruno/preferences.json", R"({"collection":[{"key":"new","value":"1"}]})");
  const std::string brunosStamp = ChangeStamps::currentProgNodeData.GetFor("bruno");
  // The first run is held at the preferences while the second is started. Requests are forgotten
  // only then, so anything fetched by a second run that did not wait would show up.
  server.Stall({"v2/prefs/bruno"});
  const RoutineHandle first = app().InitTeamDataLoader(), second = app().InitTeamDataLoader();
  Advance(1);
  server.ForgetReceived();
  EXPECT_EQ(ChangeStamps::activeUsername(), kUser);
  // The player works and posts in the middle of the run. The answer to that post must not change
  // bruno's stamp.
  ProgressManager::AddProgressNodeItem(1);
  Await(app().PostAllDirtyData());
  server.Release();
  Await(first);
  Await(second);

  EXPECT_THAT(Fetched(), IsEmpty()) << "The second run did not wait for the first.";
  // "new" replaces "old" as on the server, while the unsent "green" is kept.
  EXPECT_THAT(FileOfBruno("playerPreferences.json"),
              AllOf(HasSubstr("green"), HasSubstr("new"), Not(HasSubstr("old"))));
  EXPECT_EQ(ChangeStamps::currentProgNodeData.GetFor("bruno"), brunosStamp);
  RestartAndLoad();
  EXPECT_THAT(Fetched(), IsEmpty());
}

TEST_F(TeamMirrorTest, LeavesAMemberAloneWhoSignsInMeanwhile) {
  // The answer is held after the server has made it, so it carries the old list, [3]. By its
  // release bruno has loaded [4] himself, and the late answer must not overwrite that.
  server.Stall({"not-allowed"}, Dev::When::AfterActing);
  const RoutineHandle mirror = app().InitTeamDataLoader();
  Advance(1);
  server.Put("players/bruno/nodesNotAllowed.json", R"({"collection":[4]})");
  SignIn("bruno");
  Load();
  server.Release();
  Await(mirror);
  EXPECT_EQ(FileOfBruno("nodesNotAllowed.json"), R"({"collection":[4]})");
}

TEST_F(TeamMirrorTest, KeepsNoPictureThatCouldNotBeFetched) {
  IOUtils::WriteFile(AppState::GetTeamsPersistentDataPath(kAppId, "class-a") + "/teamData.json",
                     R"({"team":[{"username":"bruno","picture":"GONE"}]})");
  Mirror();
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("404")));
  EXPECT_THAT(Stored(), Not(Contains("GONE")));
  EXPECT_EQ(CountRequests("/notification/demo/pt_BR/bruno/0"), 1U) << "The rest went on.";
}

TEST_F(TeamMirrorTest, EndsWithoutAListOfMembers) {
  app().currentTeamToken = "other";
  Mirror();
  EXPECT_THAT(TakeLog(LogLevel::Warning), Contains("Could not deserialize team data from disk."));
  // A run that ends early has to clear the flag as well.
  EXPECT_FALSE(app().isLoadingTeamData);
}

}  // namespace
}  // namespace VostDigital::TavioStudio
