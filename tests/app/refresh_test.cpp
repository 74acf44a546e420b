// The refresh: every store that it fetches again keeps its copy, its file and its stamp until its
// own answer comes, and the controller tells whether every answer came.

#include <array>
#include <string>
#include <vector>

#include "app/loader_test.h"
#include "prefs/tavio_player_prefs.h"
#include "records/activities/activity_manager.h"
#include "records/messenger/messenger_manager.h"
#include "records/progress/progress_manager.h"
#include "state/change_stamps.h"

namespace VostDigital::TavioStudio {
namespace {

constexpr const char* kTutee = "rui";
// Also the date inside the held files that carry one. The fetched ones are a month later, so a
// stamp still at this value was not moved by the answer.
constexpr const char* kStamp = "2025-01-01T00:00:00.000Z";
// What the messenger notes when its file lacks the older messages.
constexpr ChangeStamps::Stamp kLacksHistory{"messengerLacksHistory"};

// The files that the rows below hold, the server's answers, and those files once they have been
// taken in. The tutee's stores are the learner's kind.
constexpr const char* kHeldAttempts = R"({"lastActivity":"2025-01-01T00:00:00.000Z","collection":[)"
                                      R"({"pageNode":{"id":5},"attempt":1,"status":3,"grade":1}]})";
constexpr const char* kFetchedAttempts =
    R"({"lastActivity":"2025-02-01T00:00:00.000Z","collection":[)"
    R"({"pageNode":{"id":5},"attempt":1,"status":3,"grade":0.5}]})";
// The store writes its record out in full, so keys that the answer lacks appear here with their
// defaults, such as 1 for activityBehaviour and the year 1 for dates. The files are compared as
// text: a field added to the record, or a change in the order of writing, has to be made here as
// well.
constexpr const char* kTakenAttempts =
    R"({"lastActivity":"2025-02-01T00:00:00.000Z","collection":[{"app":{"id":""},)"
    R"("pageNode":{"id":5,"parentId":0,"name":"","idx":0,"downloadPoint":false,)"
    R"("progPoint":false,"activityPoint":false,"totalActivities":0,"totalProgressPages":0,)"
    R"("totalProgressObjects":0,"activityWeightSum":0,"activityNodes":"","activityBehaviour":1,)"
    R"("activityStartBehaviour":0,"activityReviewBehaviour":0,"activityFinishBehaviour":0,)"
    R"("shuffleActivity":false,"shuffleItemAnswers":false,"displayGrade":0,"duration":0,)"
    R"("dateLimit":"","overrideLimit":false,"onlyTutor":false,"showAllToStudent":false,)"
    R"("passingGrade":0},"attempt":1,"username":"","tutorUsername":"","status":3,)"
    R"("finishedStatus":0,"grade":0.5,"totalTime":0,"activityItemAnswers":[],"dirty":false,)"
    R"("showWarning":false,"dateLimit":"0001-01-01T00:00:00.000Z",)"
    R"("startLocalDate":"0001-01-01T00:00:00.000Z","localDate":"0001-01-01T00:00:00.000Z",)"
    R"("approvedStatus":0,"marker":""}]})";
// Shorter than what the store itself would write. A store that wrote its file again without an
// answer would add the missing keys, and the comparison would show it.
constexpr const char* kHeldPrefs =
    R"({"lastPlayerPrefs":"2025-01-01T00:00:00.000Z","collection":[{"key":"old"}]})";
constexpr const char* kFetchedPrefs =
    R"({"lastPlayerPrefs":"2025-02-01T00:00:00.000Z","collection":[{"key":"new"}]})";
constexpr const char* kTakenPrefs =
    R"({"lastPlayerPrefs":"2025-02-01T00:00:00.000Z","collection":[{"key":"new","value":"",)"
    R"("type":"","tutorUsername":"","version":0,"dirty":false}]})";
constexpr const char* kHeldPrefsByNode =
    R"({"lastPageNodePlayerPrefs":"2025-01-01T00:00:00.000Z","collection":[)"
    R"({"pageNodeId":3,"key":"old"}]})";
constexpr const char* kFetchedPrefsByNode =
    R"({"lastPageNodePlayerPrefs":"2025-02-01T00:00:00.000Z","collection":[)"
    R"({"pageNodeId":3,"key":"new"}]})";
constexpr const char* kTakenPrefsByNode =
    R"({"lastPageNodePlayerPrefs":"2025-02-01T00:00:00.000Z","collection":[{"pageNodeId":3,)"
    R"("key":"new","value":"","type":"","tutorUsername":"","version":0,"dirty":false}]})";

template <class Item, class Show>
std::string Joined(const std::vector<Item>& items, Show show) {
  std::string joined;
  for (const Item& item : items) joined += (joined.empty() ? "" : " ") + show(item);
  return joined;
}

std::string Attempts(const std::vector<ActivityManager::Attempt>& attempts) {
  return Joined(attempts, [](const auto& attempt) {
    return fmt::format("{}={}", attempt->attempt, attempt->grade);
  });
}

std::string Keys(const std::vector<std::string>& keys) {
  return Joined(keys, [](const std::string& key) { return key; });
}

// One store that the refresh fetches again: the file that it holds, with its stamp, the server's
// answer to its fetch, and the file once that answer has been taken in.
struct Refetched {
  const char* name;
  // A function rather than a text, so the path is asked for when a case runs and not when the
  // table is built.
  std::string (*path)();
  ChangeStamps::Stamp stamp;
  // Which the file is held with, and which it keeps.
  const char* stampText;
  // Matched as a piece of the request, and it must fit this store's fetch alone. The slash in
  // prefs/ana keeps the plain preferences apart from prefsbypagenode/ana.
  const char* request;
  const char* held;
  const char* answer;
  const char* taken;
  // What the store gives, in short, for the held file and for the answer.
  std::string (*read)();
  // This and readsAnswer must differ, as one test waits for the reading to leave readsHeld.
  const char* readsHeld;
  const char* readsAnswer;
  // The keys of the record's stamp, where it has one, and of its list; and an item of the list
  // that lacks one of the keys that say which item it is.
  const char* stampKey;
  const char* listKey;
  const char* partialItem;
};

// Prepare turns an outcome into one fault or answer at the server. The trace of a failed case
// prints it as its number, from 0 for Refused to 4 for Answered.
enum class Outcome { Refused, Garbled, Reshaped, Stalled, Answered };

// Answers that parse, but are not the store's record.
std::vector<std::string> ReshapedAnswers(const Refetched& store) {
  // The stamp in front is well formed, so that a refusal can be put down to the list behind it. It
  // brings its own comma, and is empty for the messages, which have no stamp key.
  const std::string stamp =
      store.stampKey ? fmt::format(R"("{}":"2025-02-01T00:00:00.000Z",)", store.stampKey) : "";
  const auto withList = [&](std::string_view list) {
    return fmt::format(R"({{{}"{}":{}}})", stamp, store.listKey, list);
  };
  // From the outside in: an empty body, an object without keys, a list at the top, then a list of
  // the wrong type, then items that are no objects or do not say which item they are.
  std::vector<std::string> shapes{"",
                                  "{}",
                                  "[]",
                                  withList("{}"),
                                  withList(R"("")"),
                                  withList("[1]"),
                                  withList("[null]"),
                                  withList("[{}]"),
                                  withList(R"([{"dirty":false}])"),
                                  withList(fmt::format("[{}]", store.partialItem))};
  // Here the list is sound and the stamp is missing, a number or null. That makes 13 shapes for a
  // store with a stamp key and 10 for the messages.
  if (store.stampKey) {
    shapes.push_back(fmt::format(R"({{"{}":[]}})", store.listKey));
    shapes.push_back(fmt::format(R"({{"{}":5,"{}":[]}})", store.stampKey, store.listKey));
    shapes.push_back(fmt::format(R"({{"{}":null,"{}":[]}})", store.stampKey, store.listKey));
  }
  return shapes;
}

// The rows are filled by position, so they follow the order of Refetched's fields, and a tenth
// needs a larger size to compile. The table is built at compile time, where a lambda without
// captures can serve as a plain function pointer.
constexpr std::array<Refetched, 9> kStores{{
    {
        "activities",
        ActivityManager::activitiesFilePath,
        ChangeStamps::currentActivity,
        kStamp,
        "GET /tavio/player/activity/answers/demo/ana",
        kHeldAttempts,
        kFetchedAttempts,
        kTakenAttempts,
        [] { return Attempts(ActivityManager::GetActivity(5)); },
        "1=1",
        "1=0.5",
        "lastActivity",
        "collection",
        R"({"pageNode":{"id":5}})",
    },
    {
        "visits",
        ProgressManager::progressNodeFilePath,
        ChangeStamps::currentProgNodeData,
        kStamp,
        "GET /tavio/player/progress/pagenode/",
        R"({"lastProgNodeData":"2025-01-01T00:00:00.000Z","collection":[{"pageNodeId":7}]})",
        R"({"lastProgNodeData":"2025-02-01T00:00:00.000Z","collection":[{"pageNodeId":8}]})",
        R"({"lastProgNodeData":"2025-02-01T00:00:00.000Z","collection":[{"appId":"",)"
        R"("username":"","pageNodeId":8,"dateCreated":"0001-01-01T00:00:00.000Z",)"
        R"("lastUpdated":"0001-01-01T00:00:00.000Z","localDate":"0001-01-01T00:00:00.000Z",)"
        R"("localUpdated":"0001-01-01T00:00:00.000Z","dirty":false}]})",
        [] {
          return Joined(ProgressManager::progressNodeCollection().collection,
                        [](const auto& item) { return std::to_string(item.pageNodeId); });
        },
        "7",
        "8",
        "lastProgNodeData",
        "collection",
        R"({"localDate":"2025-02-01T00:00:00.000Z"})",
    },
    {
        "completions",
        ProgressManager::progressObjectFilePath,
        ChangeStamps::currentProgPageObj,
        kStamp,
        "GET /tavio/player/progress/pageobject/",
        R"({"lastProgPageObj":"2025-01-01T00:00:00.000Z","collection":[{"pageObjectId":7}]})",
        R"({"lastProgPageObj":"2025-02-01T00:00:00.000Z","collection":[{"pageObjectId":8}]})",
        R"({"lastProgPageObj":"2025-02-01T00:00:00.000Z","collection":[{"appId":"",)"
        R"("username":"","pageObjectId":8,"dateCreated":"0001-01-01T00:00:00.000Z",)"
        R"("lastUpdated":"0001-01-01T00:00:00.000Z","localDate":"0001-01-01T00:00:00.000Z",)"
        R"("localUpdated":"0001-01-01T00:00:00.000Z","dirty":false}]})",
        [] {
          // Held and fetched name different ids, 7 and 8, so an answer that was merged in rather
          // than put in place would read "7 8" and fail.
          return Joined(ProgressManager::progressObjectCollection().collection,
                        [](const auto& item) { return std::to_string(item.pageObjectId); });
        },
        "7",
        "8",
        "lastProgPageObj",
        "collection",
        R"({"localDate":"2025-02-01T00:00:00.000Z"})",
    },
    {
        "preferences",
        TavioPlayerPrefs::playerPrefsDataFilePath,
        ChangeStamps::currentPlayerPrefs,
        kStamp,
        "GET /tavio/player/v2/prefs/ana",
        kHeldPrefs,
        kFetchedPrefs,
        kTakenPrefs,
        [] { return Keys(TavioPlayerPrefs::GetKeys()); },
        "old",
        "new",
        "lastPlayerPrefs",
        "collection",
        R"({"value":"new"})",
    },
    {
        "preferences by node",
        TavioPlayerPrefsByNode::playerPrefsByNodeDataFilePath,
        ChangeStamps::currentPageNodePlayerPrefs,
        kStamp,
        "GET /tavio/player/v2/prefsbypagenode/ana",
        kHeldPrefsByNode,
        kFetchedPrefsByNode,
        kTakenPrefsByNode,
        [] { return Keys(TavioPlayerPrefsByNode::GetKeys(3)); },
        "old",
        "new",
        "lastPageNodePlayerPrefs",
        "collection",
        R"({"key":"new"})",
    },
    {
        "messages",
        MessengerManager::GetMessengerFilePath,
        kLacksHistory,
        "",
        "GET /tavio/messenger/getmessages/",
        R"({"threads":[{"id":1,"guid":"talk","messages":[{"id":4,"guid":"a","body":"Old",)"
        R"("status":3}]}]})",
        R"({"threads":[{"id":1,"guid":"talk","messages":[{"id":5,"guid":"b","body":"New",)"
        R"("status":3}]}]})",
        R"({"threads":[{"id":1,"appId":"","guid":"talk","dateCreated":"","lastUpdated":"",)"
        R"("status":0,"name":"","label":"","creator":{"appPlayer":"","appPlayerName":"",)"
        R"("user":"","userName":""},"participants":{"appId":"","guid":"","appPlayers":[],)"
        R"("users":[]},"messages":[{"id":5,"guid":"b","body":"New","localDate":"",)"
        R"("dateCreated":"","status":3,"deleted":false,"sender":{"appPlayer":"",)"
        R"("appPlayerName":"","user":"","userName":""},"attachments":[],"dirty":false}]}]})",
        [] {
          // A thread that was lost reads "none", which matches neither Old nor New. The answer
          // takes the place of the held messages: Old, the body of message 4, must be gone and not
          // stand beside New.
          const auto messages = MessengerManager::GetMessages("talk");
          return messages ? Joined(*messages, [](const auto& message) { return message->body; })
                          : "none";
        },
        "Old",
        "New",
        nullptr,
        "threads",
        R"({"id":1,"messages":[]})",
    },
    {
        "the tutee's activities",
        ActivityManagerTutee::activitiesTuteeFilePath,
        ChangeStamps::currentActivityTutee,
        kStamp,
        "GET /tavio/player/activity/answers/demo/rui",
        kHeldAttempts,
        kFetchedAttempts,
        kTakenAttempts,
        [] { return Attempts(ActivityManagerTutee::GetActivity(5)); },
        "1=1",
        "1=0.5",
        "lastActivity",
        "collection",
        R"({"attempt":1,"pageNode":{}})",
    },
    {
        "the tutee's preferences",
        TavioPlayerPrefsTutee::playerPrefsTuteeDataFilePath,
        ChangeStamps::currentPlayerPrefsTutee,
        kStamp,
        "GET /tavio/player/v2/prefs/rui",
        kHeldPrefs,
        kFetchedPrefs,
        kTakenPrefs,
        [] { return Keys(TavioPlayerPrefsTutee::GetKeys()); },
        "old",
        "new",
        "lastPlayerPrefs",
        "collection",
        R"({"value":"new"})",
    },
    {
        "the tutee's preferences by node",
        TavioPlayerPrefsTuteeByNode::playerPrefsTuteeByNodeDataFilePath,
        ChangeStamps::currentPageNodePlayerPrefsTutee,
        kStamp,
        "GET /tavio/player/v2/prefsbypagenode/rui",
        kHeldPrefsByNode,
        kFetchedPrefsByNode,
        kTakenPrefsByNode,
        [] { return Keys(TavioPlayerPrefsTuteeByNode::GetKeys(3)); },
        "old",
        "new",
        "lastPageNodePlayerPrefs",
        "collection",
        R"({"pageNodeId":3})",
    },
}};

class RefreshTest : public LoaderTest {
 protected:
  RefreshTest() {
    // Names the tutee whose three stores the refresh is to fetch beside the six of the learner.
    configure = [](AppController& app) { app.currentTuteeUsername = kTutee; };
  }

  // A new start with the store's file and stamp as the case has them, and the fault of the case.
  void Prepare(const Refetched& store, Outcome outcome, const std::string& reshaped = {}) {
    server.ClearFaults();
    Restart();
    dataFolder().Put(store.path(), store.held);
    store.stamp.SetFor(StampOwner(store), store.stampText);
    // Without times, a fault is used up by one request. A test with a second fetch relies on it:
    // that one gets through unless Prepare is called again.
    const Dev::Match match{.piece = store.request};
    if (outcome == Outcome::Refused) server.Refuse(match);
    if (outcome == Outcome::Garbled) server.Garble(match);
    if (outcome == Outcome::Reshaped) server.Answer(match, {.body = reshaped});
    // The server acts on the request first and holds back just the answer, so what arrives late
    // was made early.
    if (outcome == Outcome::Stalled) server.Stall(match, Dev::When::AfterActing);
    if (outcome == Outcome::Answered) server.Answer(match, {.body = store.answer});
  }

  // Compares the file, the stamp and the copy in memory. For Answered the file and the copy are
  // the new ones, for the other outcomes the held ones.
  void ExpectAsBefore(const Refetched& store, Outcome outcome) {
    const bool isAnswered = outcome == Outcome::Answered;
    EXPECT_EQ(FileText(store.path()), isAnswered ? store.taken : store.held);
    // The same for every outcome: once the activities are answered, their file says February while
    // the stamp still says January, so taking in an answer does not move it.
    EXPECT_EQ(store.stamp.GetFor(StampOwner(store)), store.stampText);
    EXPECT_EQ(store.read(), isAnswered ? store.readsAnswer : store.readsHeld);
  }

  std::string FileText(const std::string& path) const {
    return IOUtils::FileExists(path) ? dataFolder().Get(path) : "no file";
  }

  // perUser stands for the learner's stamps here, and the same flag later decides whether the
  // tutee's loader is run.
  static std::string StampOwner(const Refetched& store) {
    return store.stamp.perUser ? kUser : kTutee;
  }
};

TEST_F(RefreshTest, EachStoreKeepsItsCopyUntilItsOwnFetchIsAnswered) {
  // 27 passes, three outcomes for nine stores. Just the one store's fetch is interfered with; the
  // others get what the server has.
  for (const Refetched& store : kStores) {
    for (const Outcome outcome : {Outcome::Refused, Outcome::Garbled, Outcome::Answered}) {
      SCOPED_TRACE(fmt::format("{}, {}", store.name, static_cast<int>(outcome)));
      Prepare(store, outcome);
      Await(app().PostAndRefreshAllDirtyData());
      EXPECT_EQ(app().WasLastRefreshAnswered(), outcome == Outcome::Answered);
      EXPECT_FALSE(app().IsLastRefreshAwaited());
      ExpectAsBefore(store, outcome);
      // As the learner would find it after a restart without the server.
      server.setOnline(false);
      // The copy in memory goes with the old start, so the reading now has to come from the file.
      Restart();
      ExpectAsBefore(store, outcome);
      server.setOnline(true);
      TakeErrors();
    }
  }
}

// Such an answer is refused as a garbled one is, on the refresh and on the data load.
TEST_F(RefreshTest, AnAnswerThatIsNotTheRecordChangesNothing) {
  for (const Refetched& store : kStores) {
    for (const std::string& shape : ReshapedAnswers(store)) {
      SCOPED_TRACE(fmt::format("{}, '{}'", store.name, shape));
      Prepare(store, Outcome::Reshaped, shape);
      Await(app().PostAndRefreshAllDirtyData());
      EXPECT_FALSE(app().WasLastRefreshAnswered());
      ExpectAsBefore(store, Outcome::Reshaped);
      EXPECT_FALSE(TakeErrors().empty());

      // The refresh has used up the fault and may have touched the store, so the data load gets
      // its own start with the same shape.
      Prepare(store, Outcome::Reshaped, shape);
      Load();
      // The tutee's stores have a loader of their own, which has to run for their answer to be
      // asked for at all.
      if (!store.stamp.perUser) Await(app().InitTuteeDataLoader(kTutee));
      Advance(1);
      ExpectAsBefore(store, Outcome::Reshaped);
      EXPECT_FALSE(TakeErrors().empty());
    }
  }
}

// A network that takes the requests and never answers them: that of one store, or all of them.
TEST_F(RefreshTest, TheOverlayLeavesWithinTenSecondsAndWhatComesLaterIsTakenIn) {
  for (const Refetched& store : kStores) {
    for (const bool isAllStalled : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, all {}", store.name, isAllStalled));
      Prepare(store, Outcome::Stalled);
      // Without a piece it fits any request, and kAlways keeps it from being used up.
      if (isAllStalled) server.Stall({.times = Dev::Match::kAlways});
      const RoutineHandle refresh = app().CallPlayerForcePostAndRefreshAllDirtyData();
      // Ten seconds for the overlay, and half a second of slack for the frames around it.
      EXPECT_TRUE(AdvanceUntil([&] { return !refresh.isRunning(); }, 10.5));
      EXPECT_FALSE(overlay().isShown);
      EXPECT_FALSE(app().WasLastRefreshAnswered());
      // Unlike after a refusal, the overlay has stopped waiting but the fetch is still open.
      EXPECT_TRUE(app().IsLastRefreshAwaited());
      ExpectAsBefore(store, Outcome::Stalled);
      EXPECT_GE(server.stalledCount(), 1);

      // Clearing the faults lets the held answers go. They are the server's own and not
      // store.answer, so the wait is for a reading that differs from the held one, not for
      // readsAnswer.
      server.ClearFaults();
      EXPECT_TRUE(AdvanceUntil([&] { return store.read() != store.readsHeld; }));
      // A late answer is taken into the store without changing the verdict on the refresh that was
      // given up.
      EXPECT_FALSE(app().WasLastRefreshAnswered());
      TakeErrors();
    }
  }
}

// The first's answer is made before the second's, and comes after it.
TEST_F(RefreshTest, TheAnswerOfAnEarlierRefreshNeverReplacesThatOfALaterOne) {
  for (const Refetched& store : kStores) {
    SCOPED_TRACE(store.name);
    Prepare(store, Outcome::Stalled);
    // The stall is used up by the first fetch, so this answer reaches the second.
    server.Answer({.piece = store.request}, {.body = store.answer});
    const RoutineHandle first = app().PostAndRefreshAllDirtyData();
    // The first request has to be at the server before the second refresh starts, or the stall
    // could catch the wrong one.
    ASSERT_TRUE(AdvanceUntil([this] { return server.stalledCount() == 1; }));
    Await(app().PostAndRefreshAllDirtyData());
    EXPECT_EQ(store.read(), store.readsAnswer);

    // The older answer arrives now, after the newer has been taken in, and must leave both the
    // file and the reading as the newer one set them.
    server.Release();
    Await(first);
    ExpectAsBefore(store, Outcome::Answered);
    TakeErrors();
  }
}

}  // namespace
}  // namespace VostDigital::TavioStudio
