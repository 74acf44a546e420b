/*
 * Follows a player's preference from the setter to the file, on to the server and back. A change
 * is written at once and marked dirty; a post sends the dirty items after a wait or on demand, and
 * the answer clears the marks and may move the change stamp. The same path is tried for the stores
 * by node and for those of a tutee, and in the mode that keeps no files. Time passes only through
 * Advance and Await, so the tests can look at the state in between.
 */
#include "prefs/prefs_test.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class PlayerPrefsTest : public PrefsTest {};

TEST_F(PlayerPrefsTest, ChangesGoThroughTheFileToTheServerAndBack) {
  using ByNode = TavioPlayerPrefsByNode;
  constexpr const char* kByNodePost = "POST /tavio/player/v2/prefsbypagenode/ana";
  // A setter without a node id stores under the current node, hence the 42 in the file below.
  app().currentNodeId = 42;
  ByNode::SetBool("Favorite", true);
  // No time has passed since the change, so the file is written by the setter itself and not by
  // the later post.
  EXPECT_EQ(dataFolder().Get("apps/DE/DEMO/players/AN/ANA/playerPreferencesByNode.json"),
            R"({"lastPageNodePlayerPrefs":"0001-01-01T00:00:00.000Z","collection":[)"
            R"({"pageNodeId":42,"key":"Favorite","value":"true","type":"System.Boolean",)"
            R"("tutorUsername":"","version":0,"dirty":true}]})");

  Advance(50);
  ByNode::SetBool(7, "Favorite", false);
  ByNode::SetInt(7, "alpha", 1);
  // 50 and 9 make 59 since the first change, which is still too early for a post. The 200 that
  // follow bring a single post for all three changes.
  Advance(9);
  EXPECT_THAT(BodiesSentTo(kByNodePost), IsEmpty());
  Advance(200);
  EXPECT_EQ(BodiesSentTo(kByNodePost).size(), 1);
  EXPECT_FALSE(ByNode::IsDirty());

  ByNode::DeleteAll(false);
  ByNode::FetchAgain();
  // The fetch has only been started, so the emptied store does not have the key yet.
  EXPECT_FALSE(ByNode::HasKey("Favorite"));
  Advance(1);
  Restart();
  EXPECT_TRUE(ByNode::Deserialize());
  // These values come from the file that the fetch wrote. Each default is the opposite of what is
  // expected, so a lost item cannot pass.
  EXPECT_TRUE(ByNode::GetBool(42, "Favorite", false));
  EXPECT_FALSE(ByNode::GetBool(7, "Favorite", true));
  EXPECT_FALSE(ByNode::HasKey(8, "Favorite"));
  EXPECT_THAT(ByNode::GetKeys(7), ElementsAre("alpha", "Favorite"));
}

TEST_F(PlayerPrefsTest, EveryKindIsStoredUnderItsNameAndReadBack) {
  // The type's name serves as the key, so each kind adds a new item and finds it at the back of
  // the collection. Reading passes a default-made value as the fallback, so the value under test
  // has to differ from it.
  const auto check = [](auto set, auto get, auto value, const std::string& type) {
    set(type, value);
    EXPECT_EQ(Prefs::playerPrefsData().collection.back().type, type);
    EXPECT_TRUE(get(type, decltype(value)()) == value) << type;
  };
// Names such as SetVector2 can only be pasted together by a macro. The value comes last as a
// variadic argument, because the commas inside Vector2{1, 2} would otherwise split it.
#define CHECK_KIND(Name, type, ...)                                        \
  check([](const auto& key, auto value) { Prefs::Set##Name(key, value); }, \
        [](const auto& key, auto none) { return Prefs::Get##Name(key, none); }, __VA_ARGS__, type)
  CHECK_KIND(String, "System.String", std::string("olá"));
  CHECK_KIND(Int, "System.Int32", -3);
  // Two to the power of 40 does not fit into 32 bits, so a value cut short on the way would show.
  CHECK_KIND(Long, "System.Int64", std::int64_t{1} << 40);
  CHECK_KIND(Float, "System.Single", 0.5f);
  CHECK_KIND(Double, "System.Double", 0.25);
  CHECK_KIND(Bool, "System.Boolean", true);
  CHECK_KIND(DateTime, "System.DateTime", DateTime::Now());
  CHECK_KIND(TimeSpan, "System.TimeSpan", TimeSpan::FromMinutes(90));
  CHECK_KIND(Vector2, "CorvaEngine.Vector2", Vector2{1, 2});
  CHECK_KIND(Vector2Int, "CorvaEngine.Vector2Int", Vector2Int{1, 2});
  CHECK_KIND(Vector3, "CorvaEngine.Vector3", Vector3{1, 2, 3});
  CHECK_KIND(Vector3Int, "CorvaEngine.Vector3Int", Vector3Int{1, 2, 3});
  CHECK_KIND(Vector4, "CorvaEngine.Vector4", Vector4{1, 2, 3, 4});
  CHECK_KIND(Rect, "CorvaEngine.Rect", Rect{1, 2, 3, 4});
  CHECK_KIND(RectInt, "CorvaEngine.RectInt", RectInt{1, 2, 3, 4});
  CHECK_KIND(Bounds, "CorvaEngine.Bounds", Bounds{{1, 2, 3}, {4, 5, 6}});
  CHECK_KIND(BoundsInt, "CorvaEngine.BoundsInt", BoundsInt{{1, 2, 3}, {4, 5, 6}});
  CHECK_KIND(Color, "CorvaEngine.Color", Color{1, 0.5f, 0, 1});
  CHECK_KIND(Color32, "CorvaEngine.Color32", Color32{1, 2, 3, 4});
#undef CHECK_KIND
}

TEST_F(PlayerPrefsTest, TheSameTextChangesNothingAndAnotherKindIsRefused) {
  // The float 1 and the int 1 are stored as the same text, so SetInt finds nothing to change. The
  // item stays a Single, which is why both getters below throw.
  Prefs::SetFloat("n", 1);
  Await(Prefs::PostDirtyPlayerPrefsItemsNow());
  // Posting first leaves the store unmarked, and clearing the list leaves only what SetInt would
  // write.
  files().operations.clear();
  Prefs::SetInt("n", 1);
  EXPECT_FALSE(Prefs::IsDirty());
  EXPECT_THAT(files().operations, IsEmpty());
  EXPECT_THROW(Prefs::GetInt("n", 0), TypeMismatch);
  EXPECT_THROW(Prefs::GetString("n", ""), TypeMismatch);

  Prefs::SetString("empty", "");
  EXPECT_EQ(Prefs::GetString("empty", "default"), "default");
  EXPECT_EQ(Prefs::GetInt("N", 5), 5);
}

TEST_F(PlayerPrefsTest, AnAnswerReplacesWhatItMatchesAndOnlyAGoodOneMovesTheStamp) {
  // The stamp moves only for status 200, with a readable date that is not the earliest one, and
  // where a stamp was set before.
  const struct {
    int status;
    std::string stamp, before, after;
  } cases[] = {
      {200, "2025-01-02T03:04:05.000Z", "old", "2025-01-02T03:04:05.000Z"},
      {201, "2025-01-02T03:04:05.000Z", "old", "old"},
      {200, "0001-01-01T00:00:00.000Z", "old", "old"},
      {200, "soon", "old", "old"},
      // The copy was never whole, and a stamp would keep it from being fetched.
      {200, "2025-01-02T03:04:05.000Z", "", ""},
  };
  // Another name is active while the posts run for kUser, so the stamp has to be filed under the
  // user of the post.
  ChangeStamps::activeUsername() = "bruno";
  for (const auto& [status, stamp, before, after] : cases) {
    Prefs::DeleteAll(true);
    for (const char* key : {"a", "b", "c"}) Prefs::SetInt(key, 1);
    SetStamp(before);
    server.Answer({kPost}, {status, R"({"lastPlayerPrefs":")" + stamp +
                                        R"(","collection":[)"
                                        R"({"key":"a","value":"2","type":"System.Int32"},)"
                                        R"({"key":"b","value":"2","type":"System.String"},)"
                                        R"({"key":"z","value":"2","type":"System.Int32"}]})"});
    Await(Prefs::PostDirtyPlayerPrefsItemsNow());
    // Only "a" matches in key and type, so it takes the answer's 2, loses its mark and moves to
    // the end. "b" came back as a String and "c" not at all, so both stay dirty; "z" was never
    // sent and is not added.
    EXPECT_THAT(OnDisk(), ElementsAre("b=1*", "c=1*", "a=2"));
    EXPECT_EQ(Stamp(), after) << status << ' ' << stamp;
  }
  EXPECT_EQ(ChangeStamps::currentPlayerPrefs.Get(), "");
}

TEST_F(PlayerPrefsTest, AnImmediatePostReplacesTheWaitAndAFailedOneIsNotRepeated) {
  // With nothing dirty there is nothing to run, and the returned handle is false.
  EXPECT_FALSE(Prefs::PostDirtyPlayerPrefsItemsNow());
  Prefs::SetInt("a", 1);
  server.Refuse({kPost}, 500, "broken");
  Await(Prefs::PostDirtyPlayerPrefsItemsNow());
  EXPECT_THAT(TakeErrors(), Contains("broken"));
  // This is far beyond the usual wait. The single body shows that neither the timer started by
  // SetInt nor a retry sends again, while the item stays dirty in the file.
  Advance(600);
  EXPECT_THAT(BodiesSentTo(kPost),
              ElementsAre(R"({"lastPlayerPrefs":"0001-01-01T00:00:00.000Z","collection":[)"
                          R"({"key":"a","value":"1","type":"System.Int32","tutorUsername":"",)"
                          R"("version":0,"dirty":true}]})"));
  EXPECT_THAT(OnDisk(), ElementsAre("a=1*"));

  // A name made only of spaces counts as no user.
  app().currentUsername = " ";
  EXPECT_FALSE(Prefs::PostDirtyPlayerPrefsItemsNow());
  app().appId = "";
  EXPECT_FALSE(TavioPlayerPrefsByNode::PostDirtyPlayerPrefsByNodeItemsNow());
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre("Will not post dirty PlayerPrefs items because current logged in user is null.",
                  "Will not post dirty PlayerPrefsByNode items because AppId is null."));
}

TEST_F(PlayerPrefsTest, ATutorWorksInTheTuteesFolderAndName) {
  app().currentTuteeUsername = "bruno";
  TavioPlayerPrefsTutee::SetInt("a", 1);
  TavioPlayerPrefsTuteeByNode::SetInt(3, "a", 1);
  // A post moves only a stamp that is already set, so both need some text first.
  ChangeStamps::currentPlayerPrefsTutee.Set("old");
  ChangeStamps::currentPageNodePlayerPrefsTutee.Set("old");
  Advance(61);

  EXPECT_FALSE(TavioPlayerPrefsTutee::IsDirty() || TavioPlayerPrefsTuteeByNode::IsDirty());
  EXPECT_THAT(OnServer("bruno"), ElementsAre("a=1"));
  // The tutee's name chooses the folder, while the item records the tutor who wrote it. The
  // version has gone from 0 to 1 with the post.
  EXPECT_THAT(dataFolder().Get("apps/DE/DEMO/tutees/BRUNO/playerPreferences.json"),
              testing::HasSubstr(R"("tutorUsername":"ana","version":1,"dirty":false)"));
  EXPECT_THAT(ChangeStamps::currentPlayerPrefsTutee.Get(), testing::EndsWith("Z"));
  EXPECT_THAT(ChangeStamps::currentPageNodePlayerPrefsTutee.Get(), testing::EndsWith("Z"));
  EXPECT_FALSE(Prefs::HasKey("a"));

  // The items in memory belong to one tutee, so another name hides them without any call to
  // delete.
  app().currentTuteeUsername = "carla";
  EXPECT_FALSE(TavioPlayerPrefsTutee::HasKey("a"));
}

TEST_F(PlayerPrefsTest, TheLiveModeTouchesNoFileAndLosesNothingAtSignOut) {
  app().contentDownloadMode = AppState::ContentDownloadMode::Live;
  // A stored file is laid out so that reading it would show up as an item. The list is cleared
  // afterwards, so that only the store's own work would be recorded.
  dataFolder().Put(kFile, R"({"collection":[{"key":"stored"}]})");
  files().operations.clear();

  SetConfirmed("a", 1);
  Prefs::SetInt("b", 2);
  EXPECT_FALSE(Prefs::Serialize() || Prefs::Deserialize());
  // "b" is still unsent at the sign-out. Without a file it can only be kept in memory for its
  // user, and it must not show for the next one.
  Prefs::DeleteConfirmed(true);
  SignIn("bruno");
  EXPECT_THAT(InMemory(), IsEmpty());

  SignIn(kUser);
  Prefs::DeleteConfirmed(false);
  Prefs::FetchAgain();
  Advance(61);
  // "a" comes back with the fetch and "b" was kept; the time that passed also lets "b" be posted.
  EXPECT_THAT(InMemory(), ElementsAre("a=1", "b=2"));
  EXPECT_THAT(OnServer(), ElementsAre("a=1", "b=2"));
  Prefs::DeleteAll(true);
  EXPECT_THAT(files().operations, IsEmpty());
}

}  // namespace
}  // namespace VostDigital::TavioStudio
