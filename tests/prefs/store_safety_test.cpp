/*
 * Disturbs the store at awkward moments and checks that unsent changes survive and that nothing
 * lands with another user. Stall and Release hold back the server's answers, Fail and Heal break
 * and restore file access, and SignIn and Restart change the user or drop what is in memory. After
 * each disturbance the tests compare memory, disk and server, where a star marks an item that
 * still has to be sent.
 */
#include "prefs/prefs_test.h"

// The rules that all stores share, tried on the player's preferences.

namespace VostDigital::TavioStudio {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

class StoreSafetyTest : public PrefsTest {
 protected:
  // Stays in force until Heal, and hits only paths that contain "playerPref", so other files go on
  // working.
  static void Fail(FileOperation::Kind kind) {
    files().failIf = [kind](const FileOperation& operation) {
      return operation.kind == kind && operation.path.find("playerPref") != std::string::npos;
    };
  }
  bool HasFile() const { return std::ranges::count(dataFolder().AllFiles(), kFile) > 0; }
};

TEST_F(StoreSafetyTest, AChangeDuringAPostStaysAndGoesWithALaterOne) {
  Prefs::SetInt("changed", 1);
  Prefs::SetInt("same", 1);
  server.Stall({kPost});
  Advance(61);
  Prefs::SetInt("changed", 2);
  Prefs::SetInt("added", 3);
  EXPECT_TRUE(Prefs::Deserialize());
  // One post is still under way, and a second is not started beside it.
  EXPECT_FALSE(Prefs::PostDirtyPlayerPrefsItemsNow());

  const RoutineHandle waiting = Prefs::WaitForPost();
  Advance(1);
  EXPECT_TRUE(waiting.isRunning());
  server.Release();
  Await(waiting);
  // The answer confirms the 1 that was sent, but "changed" is 2 by now and stays dirty. Only
  // "same" is unchanged, so it loses its mark and moves to the end.
  EXPECT_THAT(OnDisk(), ElementsAre("changed=2*", "added=3*", "same=1"));

  Advance(61);
  EXPECT_THAT(OnServer(), UnorderedElementsAre("changed=2", "added=3", "same=1"));
  EXPECT_FALSE(Prefs::IsDirty());
}

TEST_F(StoreSafetyTest, AFetchGoesUnderUnsentItemsAndThoseConfirmedSinceItLeft) {
  for (const char* key : {"old", "posted", "unsent"}) SetConfirmed(key, 1);
  const auto late = Fetch();
  SetConfirmed("posted", 2);
  SetConfirmed("new", 2);
  Prefs::SetInt("unsent", 3);
  // The 9 marks what comes from the answer, so the result shows which side won for each item.
  late->collection[0].value = "9";
  EXPECT_TRUE(Prefs::Initialize(late, true));
  // The answer left before "posted" and "new" were confirmed with 2, so those win over it, as does
  // the unsent 3. Only "old" takes the answer's value.
  EXPECT_THAT(OnDisk(), ElementsAre("old=9", "unsent=3*", "posted=2", "new=2"));

  server.Put("players/ana/preferences.json", R"({"collection":[{"key":"posted","value":"7"}]})");
  // This answer left after all confirmations, so it is the whole truth about them: "posted"
  // becomes 7, and "old" and "new" go. The unsent item stays.
  EXPECT_TRUE(Prefs::Initialize(Fetch(), true));
  EXPECT_THAT(OnDisk(), ElementsAre("posted=7", "unsent=3*"));
  EXPECT_FALSE(Prefs::Initialize(nullptr, true));
}

TEST_F(StoreSafetyTest, ARefreshKeepsTheCopyAndItsStampAndPutsItsAnswerUnderTheUnsent) {
  SetConfirmed("confirmed", 1);
  SetStamp("whole");
  Prefs::SetInt("unsent", 1);
  server.Put("players/ana/preferences.json",
             R"({"collection":[{"key":"confirmed","value":"1"},{"key":"fresh","value":"2"}]})");
  server.Stall({kFetch});
  const Refetches refetches = Prefs::FetchAgain();
  Prefs::SetInt("meanwhile", 1);
  Advance(1);
  // While the answer is held back the old copy stays in use, and new changes are still written to
  // it.
  EXPECT_THAT(OnDisk(), ElementsAre("confirmed=1", "unsent=1*", "meanwhile=1*"));
  EXPECT_EQ(Stamp(), "whole");
  EXPECT_FALSE(*refetches.at(0).answered);

  server.Release();
  Advance(1);
  EXPECT_TRUE(*refetches.at(0).answered);
  // The answer's items come first and the unsent ones follow, including the one set after the
  // request had left.
  EXPECT_THAT(OnDisk(), ElementsAre("confirmed=1", "fresh=2", "unsent=1*", "meanwhile=1*"));
  EXPECT_EQ(Stamp(), "whole");

  Advance(61);
  EXPECT_THAT(OnServer(),
              UnorderedElementsAre("confirmed=1", "fresh=2", "unsent=1", "meanwhile=1"));
  // By now everything is confirmed, so nothing is left to keep and the file goes too.
  Prefs::DeleteConfirmed(true);
  EXPECT_FALSE(HasFile());
}

// Unlike a fetch, which takes the place of the copy and must be the whole record.
TEST_F(StoreSafetyTest, APostsAnswerWithoutTheStampConfirmsAndMovesNoStamp) {
  Prefs::SetInt("unsent", 1);
  SetStamp("whole");
  server.Answer({kPost},
                {200, R"({"collection":[{"key":"unsent","value":"1","type":"System.Int32"}]})"});
  Await(Prefs::PostDirtyPlayerPrefsItemsNow());
  EXPECT_THAT(OnDisk(), ElementsAre("unsent=1"));
  EXPECT_EQ(Stamp(), "whole");
}

TEST_F(StoreSafetyTest, AChangeDuringTheRefetchOfAnEmptiedStoreStays) {
  SetConfirmed("kept", 1);
  SetConfirmed("changed", 1);
  // DeleteAll drops unsent items as well, unlike DeleteConfirmed, so this one never reaches the
  // server.
  Prefs::SetInt("discarded", 1);
  server.Stall({kFetch});
  Prefs::DeleteAll(false);
  Prefs::FetchAgain();
  Prefs::SetInt("changed", 2);
  Prefs::SetInt("meanwhile", 1);
  // The fetch has to be at the server before Release, so that its answer really was held up during
  // the changes.
  LetRequestsArrive();
  server.Release();
  Advance(1);
  // The server still has "changed" as 1, but the unsent 2 is laid over it.
  EXPECT_THAT(OnDisk(), ElementsAre("kept=1", "changed=2*", "meanwhile=1*"));

  Advance(61);
  EXPECT_THAT(OnServer(), UnorderedElementsAre("kept=1", "changed=2", "meanwhile=1"));
  EXPECT_FALSE(Prefs::IsDirty());
}

TEST_F(StoreSafetyTest, NothingLateIsWrittenOrReachesTheNextUser) {
  // The last entry does nothing: there the store has to notice the change of user by itself.
  const std::pair<const char*, std::function<void()>> signOuts[] = {
      {"dropped", [] { Prefs::DeleteAll(true); }},
      {"emptied", [] { Prefs::DeleteAll(false); }},
      {"unsent kept", [] { Prefs::DeleteConfirmed(true); }},
      {"not told", [] {}},
  };
  for (const auto& [name, signOut] : signOuts) {
    SCOPED_TRACE(name);
    SignIn(kUser);
    server.Stall({kFetch});
    server.Stall({kPost});
    Prefs::DeleteAll(false);
    Prefs::FetchAgain();
    // "flying" is in the post that is held back, while "waiting" is set after it left and so
    // depends on a later one. A fetch is pending too.
    Prefs::SetInt("flying", 1);
    Prefs::PostDirtyPlayerPrefsItemsNow();
    Prefs::SetInt("waiting", 1);
    Advance(1);

    signOut();
    SignIn("bruno");
    EXPECT_THAT(InMemory(), IsEmpty());
    // Cleared after the new user has signed in, so that the late answers and timers alone could
    // leave a trace.
    files().operations.clear();
    server.ForgetReceived();
    server.Release();
    Advance(200);
    EXPECT_THAT(InMemory(), IsEmpty());
    EXPECT_THAT(files().operations, IsEmpty());
    EXPECT_THAT(server.Received(), IsEmpty());
  }
  // The last pass signed out without telling the store, and the first user's file still has both
  // unsent items.
  EXPECT_THAT(OnDisk(), ElementsAre("flying=1*", "waiting=1*"));
}

TEST_F(StoreSafetyTest, ATimerNeverPostsUnderTheNextUsersToken) {
  Prefs::SetInt("a", 1);
  SignIn("bruno");
  Advance(200);
  EXPECT_THAT(server.Received(), IsEmpty());
}

TEST_F(StoreSafetyTest, MirroringKeepsAMembersUnsentItems) {
  SetConfirmed("confirmed", 1);
  const auto fetched = Fetch();
  // This leaves the file with the unsent item alone, while the confirmed one is only in the
  // fetched answer.
  Prefs::DeleteAll(false);
  Prefs::SetInt("unsent", 1);
  SignIn("bruno");
  Prefs::SetInt("own", 1);

  EXPECT_TRUE(Prefs::Mirror(kUser, fetched));
  EXPECT_THAT(OnDisk(), ElementsAre("confirmed=1", "unsent=1*"));
  Advance(61);
  // The mirrored items went to the other user's file only; the post sends what belongs to the user
  // who is signed in.
  EXPECT_THAT(OnServer("bruno"), ElementsAre("own=1"));
}

TEST_F(StoreSafetyTest, AFileIsNotReplacedBeforeItHasBeenRead) {
  Prefs::SetInt("first", 1);
  Restart();
  Prefs::SetInt("second", 1);
  // Nothing called Deserialize after the restart, so the setter has to read the file before
  // writing, or "first" would be lost.
  EXPECT_THAT(OnDisk(), ElementsAre("first=1*", "second=1*"));

  Restart();
  Fail(FileOperation::Kind::Read);
  EXPECT_FALSE(Prefs::Deserialize());
  // With the file unread, none of these three calls may write, since what it holds is unknown. The
  // change to "second" waits in memory.
  Prefs::DeleteConfirmed(false);
  Prefs::SetInt("second", 2);
  EXPECT_FALSE(Prefs::Initialize(std::make_shared<PlayerPrefsData>(), true));
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("could not be read")));
  EXPECT_THAT(OnDisk(), ElementsAre("first=1*", "second=1*"));

  files().Heal();
  EXPECT_TRUE(Prefs::Deserialize());
  // Once the file can be read, the waiting change is laid over it: 2 replaces 1, and "first" is
  // still there.
  EXPECT_THAT(OnDisk(), ElementsAre("first=1*", "second=2*"));
}

TEST_F(StoreSafetyTest, ADamagedFileIsSetAsideAndCountsAsMissing) {
  // A cut-off text, an empty file and valid JSON that is not an object all count as damaged. The
  // suffix counts up, so a copy set aside earlier is not overwritten.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"collection":[{"key")", ".damaged"}, {"", ".damaged2"}, {"[1]", ".damaged3"}};
  for (const auto& [text, suffix] : cases) {
    dataFolder().Put(kFile, text);
    SetStamp("whole");
    EXPECT_FALSE(Prefs::Deserialize());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set aside")));
    EXPECT_EQ(dataFolder().Get(std::string(kFile) + suffix), text);
    EXPECT_FALSE(HasFile());
    // The stamp goes with the file, because a stamp without a copy would keep the record from
    // being fetched again.
    EXPECT_EQ(Stamp(), "");
  }
  Prefs::SetInt("a", 1);
  EXPECT_THAT(OnDisk(), ElementsAre("a=1*"));
}

TEST_F(StoreSafetyTest, AFailedWriteKeepsTheOldFileTheChangeAndTheStamp) {
  Prefs::SetInt("a", 1);
  SetStamp("old");
  // The failure comes at the commit, so the file from before has to stay whole.
  Fail(FileOperation::Kind::Commit);
  SetConfirmed("b", 1);
  Prefs::SetInt("c", 1);
  // The file is older than the memory by now, so reading again must not bring back the old state.
  EXPECT_TRUE(Prefs::Deserialize());
  EXPECT_FALSE(Prefs::Initialize(Fetch(), true));
  EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(Not(HasSubstr("ANA")))));
  // The post succeeded, so memory has "a" and "b" as confirmed, while the file still shows "a" as
  // unsent.
  EXPECT_THAT(InMemory(), ElementsAre("a=1", "b=1", "c=1*"));
  EXPECT_THAT(OnDisk(), ElementsAre("a=1*"));
  EXPECT_EQ(Stamp(), "old");

  // Not even a sign-out on the full disk loses it.
  Prefs::DeleteConfirmed(true);
  TakeErrors();
  files().Heal();
  Prefs::SetInt("d", 1);
  // The next change writes everything that is still unsent. "a" and "b" were confirmed, so the
  // sign-out dropped them.
  EXPECT_THAT(OnDisk(), ElementsAre("c=1*", "d=1*"));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
