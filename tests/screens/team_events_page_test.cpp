// The sample's page of team events, as it is packed for the player.

#include "engine/scene/scene_library.h"
#include "records/teams/player_team_manager.h"
#include "screens/screens_test.h"

namespace VostDigital::TavioStudio {
namespace {

using namespace testing;

// The scene folder, one team and one event are in place before a test body runs, but the page is
// not open yet.
class TeamEventsPageTest : public ScreensTest {
 protected:
  TeamEventsPageTest() {
    Service<SceneLibrary>().AddFolder(TAVIO_SAMPLE "/packed/scenes");
    server.Put("players/ana/teams.json", R"({"collection":[{"id":"a","name":"Class A"}]})");
    // The event refers to its team only by the id "a", which has to match the team stored above.
    server.Put("players/ana/teamsEvents.json", R"({"events":[
        {"id":"watch","label":"Moon watch","team":{"id":"a"},
         "dateBegin":"2030-01-18T21:00:00.000Z","meetingUrl":"https://meet.example/a"}],
        "eventLogs":[]})");
    Await(PlayerTeamManager::UpdateTeams());
  }

  // Inactive children of "Rows" are skipped, so a row object that is present but hidden does not
  // count.
  static std::vector<SceneObject*> ShownRows() {
    std::vector<SceneObject*> shown;
    for (SceneObject* row : Find("Rows").children()) {
      if (row->activeSelf()) shown.push_back(row);
    }
    return shown;
  }
};

TEST_F(TeamEventsPageTest, ARowHandsItsEventToTheControllerBeforeOpeningIt) {
  Open("templates/teams");
  ASSERT_THAT(ShownRows(), SizeIs(1));
  // Showing a row must not dispatch its event. Without this check, the id found after the click
  // could come from opening the page.
  EXPECT_EQ(app().LastTeamEventDispatched(), nullptr);

  Click(*ShownRows()[0]);
  Settle();
  ASSERT_NE(app().LastTeamEventDispatched(), nullptr);
  EXPECT_EQ(app().LastTeamEventDispatched()->id, "watch");
  EXPECT_THAT(TakeLog(LogLevel::Message), Contains("Last team event dispatched: watch"));
  EXPECT_THAT(shell().opened, ElementsAre("https://meet.example/a"));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
