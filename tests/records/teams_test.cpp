/*
 * Checks a player's teams and their events: how they are fetched, saved and queried, when
 * reminders appear as dialogs, and what opening an event does. The constructor puts teams and
 * events on the server; a case loads them with UpdateTeams or from the files and then moves the
 * clock. Reminders depend on both the loaded lists and the signed-in user, so the cases also
 * reload, empty the lists or change the user while time or a request is still running.
 */
#include "records/teams/player_team_manager.h"
#include "support/server/server_test.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Teams = PlayerTeamManager;

// The clock starts at noon, half an hour before "Class".
class TeamsTest : public ServerTest {
 protected:
  // The teams and the logs are not in date order here, so the order that the checks expect has to
  // come from the queries.
  TeamsTest() {
    clock().zone = "America/Sao_Paulo";
    server.Put("players/ana/teams.json", R"({"collection":[
      {"id":"late","dateBegin":"2025-02-01T00:00:00.000Z","tags":["b","c"]},
      {"id":"half","tags":["a","b"]},
      {"id":"over","tags":["a","c"],"restrictByPeriod":true,"dateEnd":"2025-01-01T00:00:00.000Z"},
      {"id":"early","dateBegin":"2025-01-01T00:00:00.000Z","tags":["a","c"]}]})");
    server.Put("players/ana/teamsEvents.json", R"({"events":[
      {"id":"class","label":"Class","team":{"id":"late"},"dateBegin":"2025-03-04T12:30:00.000Z",
       "reminder1":10,"reminder2":60,"restrictByPeriod":true,
       "eventTarget":{"targetType":1,"urlTarget":"internal://42"}},
      {"id":"past","team":{"id":"late"},"dateBegin":"2025-03-01T00:00:00.000Z"},
      {"id":"note","label":"Note","team":{"id":"early"},"dateBegin":"2025-03-04T13:00:00.000Z",
       "eventTarget":{"targetType":2}}],
      "eventLogs":[{"id":"2","eventId":"past","dateCreated":"2025-03-02T00:00:00.000Z"},
       {"id":"x","eventId":"note"},
       {"id":"1","eventId":"past","dateCreated":"2025-03-01T00:00:00.000Z"}]})");
  }

  static std::vector<std::string> Shown() {
    // The dialogs are left open, so a reminder shown twice would be listed twice.
    std::vector<std::string> messages;
    for (const Dialog& dialog : dialogs().open) messages.push_back(dialog.message);
    return messages;
  }

  template <class Item>
  static std::string Ids(const std::vector<Item>& items) {
    std::string ids;
    for (const Item& item : items) {
      if constexpr (requires { item->id; }) {
        ids += item->id + ' ';
      } else {
        ids += item.id + ' ';
      }
    }
    return ids;
  }
};

TEST_F(TeamsTest, FetchedListsAreKeptAndQueriedInDateOrder) {
  Teams::DeleteAll(true);
  Advance(1);
  Restart();
  ASSERT_TRUE(Teams::Deserialize());
  app().setNodeTagsCollection(std::make_shared<NodeTagsCollection>(
      NodeTagsCollection{{{{1}, {{"a", "b"}, {"c"}}}, {{2}, {}}}}));
  app().currentNodeId = 1;

  // A team needs a tag from each group of the node: a or b, and also c. "half" has no c, and
  // "over" ended on the first of January; the other two come in the order of their beginnings.
  // Node 2 has no groups and node 3 no entry, so both give nothing.
  EXPECT_EQ(Ids(Teams::GetPlayerTeamsInNode()), "early late ");
  EXPECT_EQ(Ids(Teams::GetPlayerTeamsInNode(2)) + Ids(Teams::GetPlayerTeamsInNode(3)), "");
  const TeamData team = Teams::GetPlayerTeams().at(0);
  EXPECT_EQ(Ids(teamEvents(team)), "past class ");
  // "class" is restricted to its period and begins at 12:30, so it is not yet available at noon.
  EXPECT_EQ(Ids(availableTeamEvents(team)), "past ");
  EXPECT_EQ(Ids(logs(*teamEvents(team).at(0))), "1 2 ");

  // The teams are answered with an empty list, but the events fail. Lists are replaced only when
  // both requests succeed, so the four teams stay.
  server.Put("players/ana/teams.json", R"({"collection":[]})");
  server.Refuse({"/v2/events"}, 500, "broken");
  Await(Teams::UpdateTeams());
  EXPECT_THAT(TakeErrors(), testing::Contains("broken"));
  EXPECT_EQ(Teams::GetPlayerTeams().size(), 4);
}

TEST_F(TeamsTest, EachReminderShowsOnceAfterAnyLoads) {
  // The order matters: the last load reads the files that the fetch before it wrote.
  const std::pair<const char*, std::function<void()>> loads[] = {
      {"fetch in the Live mode",
       [this] {
         app().contentDownloadMode = AppState::ContentDownloadMode::Live;
         Await(Teams::UpdateTeams());
         EXPECT_THAT(files().operations, IsEmpty());
       }},
      {"fetch", [this] { Await(Teams::UpdateTeams()); }},
      {"files", [] { EXPECT_TRUE(Teams::Deserialize()); }},
  };
  const DateTime noon = clock().utcNow;
  for (const auto& [name, load] : loads) {
    SCOPED_TRACE(name);
    Restart();
    clock().utcNow = noon + TimeSpan::FromSeconds(30);
    load();
    load();
    // The first is due, but its minute has not come round.
    Advance(19 * 60 + 45);
    // It is 12:20:15 here and 12:21:15 at the next load, so the loads fall on both sides of the
    // 10-minute reminder's showing and must neither lose nor repeat it. The 60-minute reminder was
    // due at 11:30, before the first load, and is not shown.
    load();
    EXPECT_THAT(Shown(), IsEmpty());
    Advance(60);
    load();
    Advance(2 * 3600);
    EXPECT_THAT(Shown(), ElementsAre("The event - Class - will start in 10 minute(s).",
                                     "The event - Class - is about to start.",
                                     "The event - Note - will start in 0 minute(s)."));
  }
  dialogs().Press("Ok");
  dialogs().Press("Enter");
  Step();
  EXPECT_THAT(app().opened, ElementsAre(testing::Pair(42, "")));
}

TEST_F(TeamsTest, RemindersEndWithTheirEventsAndTheirUser) {
  // Signing in as bruno comes last, because a later round would then fetch his teams and have no
  // reminder of ana's to end.
  const std::function<void()> endings[] = {
      [] { Teams::DeleteAll(false); },
      [] {
        Teams::Initialize(std::make_shared<PlayerTeamData>(),
                          std::make_shared<PlayerTeamEventsData>(), false);
      },
      [this] { SignIn("bruno"); },
  };
  const DateTime noon = clock().utcNow;
  for (const auto& end : endings) {
    // Each round moves the clock past both events, so it is set back before the next fetch.
    clock().utcNow = noon;
    Await(Teams::UpdateTeams());
    end();
    Advance(2 * 3600);
    EXPECT_THAT(Shown(), IsEmpty());
  }
}

TEST_F(TeamsTest, ALateAnswerIsNeitherWrittenNorKept) {
  const std::pair<const char*, std::function<void()>> signOuts[] = {
      {"emptied", [] { Teams::DeleteAll(false); }},
      {"not told", [] {}},
  };
  for (const char* stalled : {"/v2/teams", "/v2/events"}) {
    for (const auto& [name, signOut] : signOuts) {
      SCOPED_TRACE(std::string(stalled) + " " + name);
      SignIn(kUser);
      server.Stall({stalled});
      Teams::UpdateTeams();
      Step();
      LetRequestsArrive();
      // If no request were held, the checks below would pass without a late answer.
      ASSERT_EQ(server.stalledCount(), 1);
      signOut();
      SignIn("bruno");
      files().operations.clear();
      server.Release();
      Advance(5);
      EXPECT_THAT(files().PathsOf(FileOperation::Kind::Commit), IsEmpty());
      EXPECT_THAT(Teams::GetPlayerTeams(), IsEmpty());
    }
  }
}

TEST_F(TeamsTest, AnEventOpensWhatItsTargetNames) {
  using enum TargetType;
  const std::pair<TargetType, const char*> targets[] = {{MEETING, "https://unused.example"},
                                                        {LINK, "https://link.example"},
                                                        {LINK, ""},
                                                        {ACTIVITY, "internal://7"},
                                                        {LINK, "internal://x"},
                                                        {REMINDER, "internal://8"},
                                                        {TargetType{9}, "internal://9"}};
  for (const auto& [type, url] : targets) {
    OpenEvent({.eventTarget = {.urlTarget = url, .targetType = type},
               .meetingUrl = "https://meet.example"});
  }
  EXPECT_THAT(shell().opened, ElementsAre("https://meet.example", "https://link.example"));
  EXPECT_THAT(app().opened, ElementsAre(testing::Pair(7, "")));
  EXPECT_THAT(TakeLog(LogLevel::Warning),
              ElementsAre("There is no link to be opened in the current event."));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
