/*
 * Runs the sample's lists of records against a test server: notices, messages, team events, tutees
 * and pending attempts. Most tests put records on the server, open a page with one kind of list,
 * fetch, let the answers arrive, and compare the rows as lines of text. The lists draw from what
 * the device holds, so several tests change that state or cut the connection, and then check which
 * rows stay and which events the list raises.
 */
#include "sample/scripts/record_pages.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/graphics/text.h"
#include "records/messenger/messenger_manager.h"
#include "records/notifications/notification_manager.h"
#include "sample/record_list_page.h"
#include "sample/scripts/whose_work.h"
#include "state/local_copy.h"
#include "support/app/app_test.h"

namespace VostDigital::TavioStudio {
namespace {

// Open takes the list's name as text and list takes it as a type, and the two must name the same
// kind. Fetch only starts the requests, so Answered has to run before the rows are read.
class RecordPagesTest : public AppTest {
 protected:
  void Open(const std::string& list) {
    LoadScene(RecordListPage(list));
    Settle();
  }
  // Lets the requests that it started come back.
  void Answered() {
    // Several rounds, so that a request which an earlier answer sets off is answered as well.
    for (int frame = 0; frame < 3; ++frame) {
      LetRequestsArrive();
      Settle();
    }
  }
  static std::vector<SceneObject*> Shown() {
    std::vector<SceneObject*> shown;
    for (SceneObject* row : Find("Rows").children()) {
      // Leaves out the inactive row that the list copies, which is a child of "Rows" too.
      if (row->activeSelf()) shown.push_back(row);
    }
    return shown;
  }
  // Each row as "title / subtitle", in their order.
  static std::vector<std::string> Rows() {
    std::vector<std::string> lines;
    for (SceneObject* row : Shown()) {
      std::string line;
      for (SceneObject* part : row->children()) {
        // The separator is added only after some text: "Old" and "Seen" give "Old / Seen", but an
        // empty title leaves "Seen" alone.
        line += (line.empty() ? "" : " / ") + part->GetComponent<Text>()->text();
      }
      lines.push_back(line);
    }
    return lines;
  }
  static bool IsEmptyShown() { return Find("Empty").activeSelf(); }
  template <class List>
  static List& list() {
    return *Find("Rows").GetComponent<List>();
  }
};

using Lines = std::vector<std::string>;
using testing::ElementsAre;

TEST_F(RecordPagesTest, NoticesShowTheUnreadAndARowMarksItsOneRead) {
  server.Put("en_US/notifications.json", R"({"content":[
      {"id":1,"title":"Old","body":"Seen","status":3},
      {"id":2,"title":"New","body":"Not yet","status":1},
      {"id":3,"title":"Quiet","body":"Silent","status":1,"silent":true}],"deleted":[]})");
  Open("NotificationList");
  // Opening the list fetches nothing, so it is still empty although the server has three notices.
  EXPECT_TRUE(IsEmptyShown());
  list<Sample::NotificationList>().Fetch();
  Answered();
  // The notice with status 1 gets the mark, but not the silent one with the same status.
  EXPECT_EQ(Rows(), (Lines{"Old / Seen", "● New / Not yet", "Quiet / Silent"}));
  EXPECT_FALSE(IsEmptyShown());

  Click(Spot(*Shown().at(1)));
  Settle();
  EXPECT_EQ(Rows(), (Lines{"Old / Seen", "New / Not yet", "Quiet / Silent"}));
  // The silent notice still has its first status here, and is not counted.
  EXPECT_EQ(NotificationManager::GetUnreadNotificationCount(), 0);
}

TEST_F(RecordPagesTest, MessagesAreListedAndOneWrittenGoesToTheFirstConversation) {
  server.AddPlayer("clara");
  server.AddPlayer(kUser, R"({"playername":"Ana Lima"})");
  server.Put("messenger.json", R"({"threads":[{"id":1,"guid":"t","name":"Class",
      "creator":{"appPlayer":"clara"},"participants":{"appPlayers":["ana"]},"messages":[
      {"id":5,"guid":"m5","body":"Hello","status":1,
       "sender":{"appPlayer":"clara","appPlayerName":"Clara"}}]}]})");
  Open("MessageList");
  list<Sample::MessageList>().Fetch();
  Answered();
  EXPECT_EQ(Rows(), Lines{"Clara · Class / Hello"});

  // A message of nothing but white space adds no row.
  list<Sample::MessageList>().Send(" \n");
  EXPECT_EQ(Rows().size(), 1U);
  list<Sample::MessageList>().Send("Hi, Clara");
  // Nothing has been posted yet: the row appears at once, with a line that says it waits. The page
  // has no translations, so the texts show as their keys.
  EXPECT_EQ(Rows(), (Lines{"Clara · Class / Hello",
                           "sample.messenger.you · Class / Hi, Clara\nsample.messenger.waiting"}));
  // Once the post is answered, the waiting line goes and the row stays.
  Await(MessengerManager::PostDirtyMessagesNow());
  Settle();
  EXPECT_EQ(Rows(), (Lines{"Clara · Class / Hello", "sample.messenger.you · Class / Hi, Clara"}));
  // The server names the sender for the others, from the account.
  EXPECT_THAT(server.Get("messenger.json"), testing::HasSubstr(R"("body":"Hi, Clara",)"));
  EXPECT_THAT(server.Get("messenger.json"),
              testing::HasSubstr(R"("sender":{"appPlayer":"ana","appPlayerName":"Ana Lima",)"));
}

TEST_F(RecordPagesTest, AConversationInAnotherLanguageShowsAfterTheOthersOnceALearnerWritesInIt) {
  // A conversation's label counts as a language only if it is among these codes. "urgent" is not,
  // so "Notes" shows in both languages.
  app().appData =
      std::make_shared<AppData>(AppData{.langs = {{.code = "en_US"}, {.code = "pt_BR"}}});
  app().currentLanguageCode = "en_US";
  server.AddPlayer("clara");
  const auto thread = [](int id, const char* name, const char* label, const char* body) {
    // The doubled braces come out as single ones, and the id is used throughout: id 2 gives the
    // guid "t2" and the message "m2".
    return fmt::format(R"({{"id":{0},"guid":"t{0}","name":"{1}","label":"{2}",
        "creator":{{"appPlayer":"clara"}},"participants":{{"appPlayers":["ana"]}},"messages":[
        {{"id":{0},"guid":"m{0}","body":"{3}","status":1,
          "sender":{{"appPlayer":"clara","appPlayerName":"Clara"}}}}]}})",
                       id, name, label, body);
  };
  server.Put("messenger.json", "{\"threads\":[" + thread(1, "Perguntas", "pt_BR", "Olá") + "," +
                                   thread(2, "Questions", "en_US", "Hello") + "," +
                                   thread(3, "Notes", "urgent", "Read this") + "]}");
  Open("MessageList");
  list<Sample::MessageList>().Fetch();
  Answered();
  EXPECT_EQ(Rows(), (Lines{"Clara · Questions / Hello", "Clara · Notes / Read this"}));

  // Goes to "Questions", the first conversation shown, although "Perguntas" comes first on the
  // server.
  list<Sample::MessageList>().Send("Hi");
  app().currentLanguageCode = "pt_BR";
  // Setting the code does not redraw the rows by itself, so the list is asked to.
  list<Sample::MessageList>().Show();
  // The exchange in the other language comes after those of the one shown, and a new message
  // goes to the first of these.
  EXPECT_EQ(Rows(), (Lines{"Clara · Perguntas / Olá", "Clara · Notes / Read this",
                           "Clara · Questions / Hello",
                           "sample.messenger.you · Questions / Hi\nsample.messenger.waiting"}));
  list<Sample::MessageList>().Send("Oi");
  // The new row is the second, since it follows "Olá" within its conversation, ahead of "Notes".
  EXPECT_THAT(Rows().at(1), testing::StartsWith("sample.messenger.you · Perguntas / Oi"));
}

TEST_F(RecordPagesTest, AFailedFetchOrPostSaysSoUntilTheServerAnswersAgain) {
  // A page of its own, because the shared one has nothing that listens for whether the server was
  // reached.
  LoadScene(R"(
- name: Page
  Canvas: {}
  children:
    - name: Rows
      MessageList: {row: Row, OnUnreached: {Unreached.SetActive: true}, OnReached: {Unreached.SetActive: false}}
      children: [{name: Row, active: false, children: [{name: Title, Text: {}}, {name: Subtitle, Text: {}}]}]
    - {name: Unreached, active: false}
)");
  Settle();
  server.setOnline(false);
  list<Sample::MessageList>().Fetch();
  Answered();
  EXPECT_TRUE(Find("Unreached").activeSelf());
  list<Sample::MessageList>().Fetch();
  // Checked before the answers come in: the start of a fetch already takes the note away.
  EXPECT_FALSE(Find("Unreached").activeSelf()) << "A new fetch is under way.";
  Answered();
  EXPECT_TRUE(Find("Unreached").activeSelf());

  // A message written meanwhile waits, and its post fails the same way.
  list<Sample::MessageList>().Send("Anyone there?");
  // The test does not ask for the post here; time passes so that it is tried unasked.
  Advance(2);
  Answered();
  EXPECT_TRUE(Find("Unreached").activeSelf());
  EXPECT_THAT(Rows().back(), testing::EndsWith("Anyone there?\nsample.messenger.waiting"));

  server.setOnline(true);
  // Only a post is made, no fetch, so its success alone must take the note away.
  Await(MessengerManager::PostDirtyMessagesNow());
  Settle();
  EXPECT_FALSE(Find("Unreached").activeSelf());
  // The row now ends with the words themselves, so the waiting line is gone.
  EXPECT_THAT(Rows().back(), testing::EndsWith("Anyone there?"));
  TakeErrors();
}

TEST_F(RecordPagesTest, AFirstMessageOpensAConversationWithTheTutor) {
  Open("MessageList");
  // The name for a conversation that does not exist yet, so it is set before the message that
  // creates it.
  list<Sample::MessageList>().threadName = "Questions";
  app().currentLoginData = std::make_shared<LoginData>();
  // Without a conversation to write in, the tutor of the signed-in learner becomes the one
  // addressed.
  app().currentLoginData->playerInfoResponseObject.tutor = "clara";
  list<Sample::MessageList>().Send("Hello?");
  // Read with no fetch or post in between: the conversation exists on the device as soon as the
  // message is written.
  const auto& threads = MessengerManager::threadCollection().threads;
  ASSERT_EQ(threads.size(), 1U);
  EXPECT_EQ(threads[0]->name, "Questions");
  EXPECT_EQ(threads[0]->participants.appPlayers, std::vector<std::string>{"clara"});
}

TEST_F(RecordPagesTest, TeamEventsComeInTheOrderOfTheirDates) {
  server.Put("players/ana/teams.json", R"({"collection":[{"id":"a","name":"Class A"}]})");
  // The later event stands first, so the order of the rows cannot come from the server. The third
  // belongs to team "b", which the learner is not in, and must not appear.
  server.Put("players/ana/teamsEvents.json", R"({"events":[
      {"id":"late","label":"Watch","description":"At night","team":{"id":"a"},
       "dateBegin":"2030-01-18T21:00:00.000Z"},
      {"id":"early","label":"Read","description":"Before","team":{"id":"a"},
       "dateBegin":"2030-01-17T12:00:00.000Z"},
      {"id":"other","label":"Elsewhere","team":{"id":"b"},
       "dateBegin":"2030-01-17T12:00:00.000Z"}],"eventLogs":[]})");
  // Dates are shown in local time, as the learner's language writes them.
  clock().zone = "America/Sao_Paulo";
  app().currentCulture = *Culture::Find("en-US");
  Open("TeamEventRows");
  EXPECT_TRUE(IsEmptyShown());
  list<Sample::TeamEventRows>().Fetch();
  Answered();
  // The zone is three hours behind UTC, so 12:00 becomes 9:00 and 21:00 becomes 6:00 in the
  // evening. English puts a narrow no-break space before AM and PM, which an ordinary space would
  // not match.
  EXPECT_EQ(Rows(), (Lines{"Read / Jan 17, 2030, 9:00\u202fAM · Class A\nBefore",
                           "Watch / Jan 18, 2030, 6:00\u202fPM · Class A\nAt night"}));

  app().currentCulture = *Culture::Find("pt-BR");
  // Another culture changes only how the dates are written, so the rows are redrawn from what is
  // held, without a fetch.
  list<Sample::TeamEventRows>().Show();
  EXPECT_EQ(Rows(), (Lines{"Read / 17 de jan. de 2030, 09:00 · Class A\nBefore",
                           "Watch / 18 de jan. de 2030, 18:00 · Class A\nAt night"}));
}

TEST_F(RecordPagesTest, ATutorSeesTheTuteesNotArchivedAndARowSelectsOneOrHerOwnWork) {
  server.AddPlayer("rui", R"({"tutor":"ana","playername":"Rui Dias"})");
  server.AddPlayer("leo", R"({"tutor":"ana","archived":true})");
  server.AddPlayer("eva", R"({"tutor":"ana"})");
  Open("TuteeList");
  Answered();
  const std::string own = "sample.tutees.own / sample.tutees.own.work";
  // Her own work comes first and is ticked while no tutee is chosen. The order of the others is
  // left open, and three rows in all mean that the archived "leo" is missing.
  EXPECT_THAT(Rows(), testing::ElementsAre("✓ " + own, testing::_, testing::_));
  EXPECT_THAT(Rows(), testing::IsSupersetOf({"Rui Dias / rui", "eva / eva"}));

  const auto rowSaying = [&](const std::string& words) {
    const Lines rows = Rows();
    // Rows and Shown go through the same children in the same order, so a place in one fits the
    // other. Words that no row says give the place past the end, where at throws and the test
    // fails.
    return Shown().at(static_cast<std::size_t>(std::ranges::find(rows, words) - rows.begin()));
  };
  Click(Spot(*rowSaying("Rui Dias / rui")));
  Answered();
  EXPECT_EQ(app().currentTuteeUsername, "rui");
  // The tick has moved, so her own row is now found without it.
  EXPECT_THAT(Rows(), testing::UnorderedElementsAre(own, "✓ Rui Dias / rui", "eva / eva"));

  // Back to her own work, which leaves no tutee.
  Click(Spot(*rowSaying(own)));
  Answered();
  EXPECT_EQ(app().currentTuteeUsername, "");
  EXPECT_THAT(Rows(), testing::UnorderedElementsAre("✓ " + own, "Rui Dias / rui", "eva / eva"));
}

TEST_F(RecordPagesTest, TheTuteesAreKeptAndWithoutTheServerTheListsSayWhatIsNotKnown) {
  server.AddPlayer("rui", R"({"tutor":"ana","playername":"Rui Dias"})");
  server.AddPlayer("eva", R"({"tutor":"ana"})");
  Open("TuteeList");
  Answered();
  Click(Spot(*Shown().at(1)));
  Answered();
  // The rest of the test rests on this choice, so it stops here if the second row was another
  // tutee.
  ASSERT_EQ(app().currentTuteeUsername, "rui");
  std::vector<std::string> said;
  auto& tutees = list<Sample::TuteeList>();
  for (auto [event, word] : {std::pair{&tutees.OnReached, "reached"},
                             {&tutees.OnUnreached, "unreached"},
                             {&tutees.OnUnknown, "unknown"}}) {
    // Each event writes down its word, so the list shows which were raised and in what order. The
    // word is copied, since the loop's variable is gone by then.
    event->AddListener(nullptr, [&said, word] { said.emplace_back(word); });
  }
  const std::string own = "sample.tutees.own / sample.tutees.own.work";
  const auto fetch = [&] {
    tutees.Fetch();
    Answered();
    return Rows();
  };

  server.setOnline(false);
  // The list kept on the device stands in for the server's answer.
  EXPECT_THAT(fetch(), ElementsAre(own, "✓ Rui Dias / rui", "eva / eva"));
  LocalCopy::Delete(app().keptTuteesFilePath());
  // With the kept list gone, the chosen tutee still has a row with the full name, but the others
  // are no longer known.
  EXPECT_THAT(fetch(), ElementsAre(own, "✓ Rui Dias / rui"));
  EXPECT_FALSE(IsEmptyShown());
  server.setOnline(true);
  EXPECT_THAT(fetch(), ElementsAre(own, "✓ Rui Dias / rui", "eva / eva"));
  // One word for each of the three fetches: offline with a kept list, offline without one, and
  // online.
  EXPECT_THAT(said, ElementsAre("unreached", "unknown", "reached"));
  // An answer that is not the list takes nothing from the device.
  for (const char* shape : {"", "{}", R"({"collection":[{"name":"Eva"}]})"}) {
    server.Answer({.piece = "tutor/students"}, {.body = shape});
    EXPECT_THAT(fetch(), ElementsAre(own, "✓ Rui Dias / rui", "eva / eva")) << shape;
    EXPECT_EQ(said.back(), "unreached") << shape;
    // The rows could be right while the kept list was overwritten, so that is checked too.
    ASSERT_TRUE(app().KeptTutees());
    EXPECT_THAT(*app().KeptTutees(), testing::SizeIs(2)) << shape;
  }
  TakeErrors();

  Await(app().PostAndDeleteAllDirtyData());
  // Clearing the device's data takes the kept tutees along, so there is no list at all now, not an
  // empty one.
  EXPECT_FALSE(app().KeptTutees());
}

TEST_F(RecordPagesTest, WithoutTheServerNothingWaitingIsNotTakenForNothingWaitingThere) {
  server.AddPlayer("rui", R"({"tutor":"ana"})");
  Sample::WhoseWork::Remember("rui", "Rui");
  app().currentTuteeUsername = "rui";
  // Online comes first, so the offline pass also shows that an earlier good answer does not make
  // the list claim that nothing waits.
  for (const bool online : {true, false}) {
    server.setOnline(online);
    // The answer about waiting attempts is asked for before the page opens, as the list is only
    // shown here, not fetched.
    Await(RuntimeServerManager::GetAppStats(app(), kAppId, kLanguage, kUser, {}, {}));
    Open("PendingAttemptList");
    bool noneKnown = false;
    list<Sample::PendingAttemptList>().OnNoneKnown.AddListener(nullptr, [&] { noneKnown = true; });
    // Opening has already drawn the list once, before anyone listened, so it is shown again to
    // raise the event.
    list<Sample::PendingAttemptList>().Show();
    EXPECT_EQ(noneKnown, !online);
    // The two are opposites: the page says that nothing waits only when the server said so, and
    // otherwise raises the event.
    EXPECT_EQ(IsEmptyShown(), online);
  }
  TakeErrors();
}

}  // namespace
}  // namespace VostDigital::TavioStudio
