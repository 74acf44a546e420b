/*
 * Follows attempts between memory, the learner's file and the test server, under refused or
 * stalled requests, failing writes, restarts and changes of user. A test makes attempts, posts the
 * dirty ones and compares OnServer() with InFile(), the two stored copies. Attachments are
 * uploaded first and replaced in the answer by a file tag, and the attempt itself follows in a
 * second request. Throughout, an attempt counts as dirty until the server has its current state,
 * and dirty attempts must outlast what would replace or delete the rest.
 */
#include "engine/graphics/texture.h"
#include "records/activity_test.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ActivitySyncTest : public ActivityTest {
 protected:
  static constexpr const char* kPost = "POST /tavio/player/activity/answer";

  // Reads the server's stored copy directly, without a request that would show up in the counts. A
  // user who has sent nothing gets an empty collection.
  ActivityCollection OnServer(const std::string& user = kUser) {
    const std::string held = server.Get("players/" + user + "/activities.json");
    return held.empty() ? ActivityCollection() : Json::Read<ActivityCollection>(held);
  }
  ActivityCollection InFile() {
    return Json::Read<ActivityCollection>(dataFolder().Get(ActivityManager::activitiesFilePath()));
  }

  static void AnswerWithFile(std::uint64_t itemId, const std::string& bytes) {
    // Stores the raw bytes as an attachment, so that the next post has to upload them before the
    // answer can go.
    const auto answer = AnswerTo(itemId, 1);
    answer->files.push_back({.name = "a.jpg", .type = "image/jpeg"});
    answer->files.back().setData(bytes);
    ActivityManager::AddActivityItemAnswer(kQuiz, answer);
  }

  void PostNow() { Await(ActivityManager::PostDirtyActivityItemsNow()); }
};

TEST_F(ActivitySyncTest, AnActivityFinishedOfflineWithAPictureReachesTheServerAfterARestart) {
  packedFolder().Put("my.cat.png", Texture(6, 4).EncodeToPNG());
  server.setOnline(false);
  ActivityManager::StartActivity(kQuiz, true);
  Answer(11, 1);
  const auto essay = AnswerTo(12, 0.5f);
  essay->answer = "My cat";
  // The answer is added only once the picture is in it, because the choice comes back later
  // through this callback.
  ActivityManager::AddImageToActivityItemAnswer(essay, [&](bool added) {
    if (added) ActivityManager::AddActivityItemAnswer(kQuiz, essay);
  });
  gallery().Choose(packedFolder().path() + "/my.cat.png");
  Step();
  ActivityManager::FinishActivity(kQuiz, true);
  // Fails as the server is offline, which leaves the finished attempt and its picture for the file
  // to carry over the restart.
  PostNow();
  TakeErrors();

  Restart();
  server.setOnline(true);
  // An old value, so that the last check proves the post has moved the stamp on.
  ChangeStamps::currentActivity.SetFor(kUser, "earlier");
  ASSERT_TRUE(ActivityManager::Deserialize());
  PostNow();

  const Dev::FormPart picture = server.Received("/upload").at(0).Part("file");
  // The picture is sent as a JPEG whatever it was: only the last extension changes, the content
  // starts with the JPEG marker and the width of 6 is kept.
  EXPECT_EQ(picture.filename, "my.cat.jpg");
  EXPECT_TRUE(picture.content.starts_with("\xFF\xD8"));
  EXPECT_EQ(Texture::Decode(picture.content)->width(), 6);
  const auto attempt = OnServer().collection.at(0);
  EXPECT_EQ(attempt->status, ActivityStatus::FINISHED);
  // 1 and 0.5 over the quiz's four items.
  EXPECT_EQ(attempt->grade, 0.375f);
  EXPECT_EQ(attempt->FindItemAnswer(112)->answer,
            "My cat<file type=\"image/jpeg\">" +
                RuntimeServerManager::postFileUploadResponse()->hash + "</file>");
  // The tag with the server's hash has replaced the data, so a later post has nothing to upload
  // again.
  EXPECT_THAT(attempt->FindItemAnswer(112)->files, IsEmpty());
  EXPECT_EQ(Json::Write(InFile().collection), Json::Write(OnServer().collection));
  EXPECT_EQ(ChangeStamps::currentActivity.GetFor(kUser),
            RuntimeServerManager::postActivityResponse()->lastActivity);
}

TEST_F(ActivitySyncTest, AGalleryThatGivesNoPictureLeavesTheAnswerAlone) {
  const auto answer = AnswerTo(12, 1);
  std::vector<bool> results;
  const auto ask = [&](PermissionState state) {
    permissions().states[Permission::Gallery] = state;
    ActivityManager::AddImageToActivityItemAnswer(answer,
                                                  [&](bool added) { results.push_back(added); });
  };
  packedFolder().Put("notes.png", "no picture");
  // An empty path is a gallery closed without a choice; the other is a file that has the name of a
  // picture but can't be decoded.
  for (const std::string& path : {std::string(), packedFolder().path() + "/notes.png"}) {
    ask(PermissionState::Granted);
    gallery().Choose(path);
    Step();
  }
  // Where the system may still ask, a refusal is final for now and opens nothing. A lasting denial
  // leads to the settings, or to a plain message where there are none to open.
  ask(PermissionState::ShouldAsk);
  EXPECT_THAT(dialogs().open, IsEmpty());
  ask(PermissionState::Denied);
  PressButton("app.settings");
  EXPECT_EQ(permissions().settingsOpened, 1);
  permissions().hasSettings = false;
  ask(PermissionState::Denied);
  PressButton("OK");
  // Two choices and three refusals: the callback must run exactly once for each, or a caller would
  // wait forever or act twice.
  EXPECT_EQ(results, std::vector<bool>(5, false));
  EXPECT_THAT(answer->files, IsEmpty());
}

TEST_F(ActivitySyncTest, AnAttachmentThatFailsHoldsBackOnlyItsAttemptAndNoneIsSentTwice) {
  ActivityManager::StartActivity(kQuiz, false);
  AnswerWithFile(11, "one");
  AnswerWithFile(12, "two");
  ActivityManager::StartActivity(kEmpty, false);
  server.Refuse({"/upload"});
  const RoutineHandle post = ActivityManager::PostDirtyActivityItemsNow();
  // Reads the file again in the middle of the post, which must neither lose the attempts nor
  // confuse the running post.
  ActivityManager::Deserialize();
  Await(post);
  Advance(10);
  TakeErrors();
  // Only the attempt without attachments got through. The quiz waits whole, since its answer would
  // otherwise arrive without its file.
  ASSERT_EQ(OnServer().collection.size(), 1);
  EXPECT_EQ(OnServer().collection[0]->pageNode.id, kEmpty);

  Restart();
  // Two requests for a delayed post become one, as the count of posts below shows: one before the
  // restart and one after it.
  ActivityManager::PostDirtyActivityItemsDelayed();
  Await(ActivityManager::PostDirtyActivityItemsDelayed());
  // Two files and one refused try make three.
  EXPECT_EQ(server.Received("/upload").size(), 3);
  EXPECT_EQ(server.Received(kPost).size(), 2);
  const auto attempt = OnServer().collection.at(1);
  for (const auto& answer : attempt->activityItemAnswers) {
    // The pattern covers the whole answer, so a second tag from a repeated upload would fail it.
    EXPECT_THAT(answer->answer, testing::MatchesRegex("<file [^<]*</file>"));
  }
}

TEST_F(ActivitySyncTest, WhatChangesDuringAPostGoesWithTheNext) {
  // The change falls once between upload and post, and once while the reply to the post is under
  // way.
  for (const char* stalled : {"/upload", kPost}) {
    SCOPED_TRACE(stalled);
    StartAfresh();
    ActivityManager::StartActivity(kQuiz, false);
    AnswerWithFile(11, "one");
    // The server has already acted when it stalls, so it holds the older state while the learner
    // goes on.
    server.Stall({stalled}, Dev::When::AfterActing);
    ActivityManager::PostDirtyActivityItemsNow();
    const RoutineHandle wait = ActivityManager::WaitForPost();
    Advance(0.5);
    AnswerWithFile(12, "two");
    ActivityManager::FinishActivity(kQuiz, false);
    EXPECT_TRUE(wait.isRunning());
    server.Release();
    Await(wait);
    // Two right answers over four items. The reply to the older state must not overwrite the newer
    // one in the file, nor mark it as sent.
    EXPECT_EQ(InFile().collection.at(0)->grade, 0.5f);
    EXPECT_TRUE(ActivityManager::IsDirty());

    // The next post follows by itself, without another call.
    Advance(2);
    EXPECT_FALSE(ActivityManager::IsDirty());
    EXPECT_EQ(OnServer().collection.at(0)->grade, 0.5f);
  }
}

TEST_F(ActivitySyncTest, UnsentAttemptsOutlastAFetchAndASignOut) {
  ActivityManager::StartActivity(kEmpty, false);
  ActivityManager::StartActivity(kQuiz, false);
  PostNow();
  Answer(11, 1);
  // The server's copy lacks the answer just given; the local attempt wins because it is still
  // dirty.
  EXPECT_TRUE(ActivityManager::SetActivityCollection(
      std::make_shared<ActivityCollection>(OnServer()), true));
  EXPECT_THAT(AnsweredItems(), ElementsAre(11));

  server.Stall({kPost});
  ActivityManager::PostDirtyActivityItemsNow();
  ActivityManager::DeleteConfirmed(true);
  // Only what the server has confirmed is deleted: the empty activity goes, the quiz with its
  // unsent answer stays.
  EXPECT_EQ(InFile().collection.size(), 1);
  SignIn("bruno");
  files().operations.clear();
  server.ClearFaults();
  Advance(5);
  // The post of the previous learner ends only now, and its result must not be written while
  // someone else is signed in.
  EXPECT_THAT(files().PathsOf(FileOperation::Kind::Commit), IsEmpty());
  EXPECT_FALSE(ActivityManager::IsDirty());

  const auto stale = std::make_shared<ActivityCollection>(OnServer());
  // Without its answers the copy is certainly behind what the first learner still holds.
  for (const auto& attempt : stale->collection) attempt->activityItemAnswers.clear();
  EXPECT_TRUE(ActivityManager::MirrorActivityCollection(kUser, stale));
  SignIn(kUser);
  // The confirmed attempt deleted above is back, so it came from the mirrored copy, while the
  // unsent answer was kept beside it.
  EXPECT_NE(latest(kEmpty), nullptr);
  PostNow();
  EXPECT_THAT(AnsweredItems(OnServer().collection.back()), ElementsAre(11));
  ActivityManager::DeleteConfirmed(true);
  // With nothing left unsent the file itself goes.
  EXPECT_FALSE(files().FileExists(ActivityManager::activitiesFilePath()));
}

TEST_F(ActivitySyncTest, NoAttemptStartsBeforeTheRefetchOfAnEmptiedStoreHasEnded) {
  ActivityManager::StartActivity(kEmpty, false);
  ActivityManager::StartActivity(kQuiz, false);
  Answer(11, 1);
  PostNow();
  server.Stall({"GET /tavio/player/activity/answers"});
  ActivityManager::DeleteAll(false);
  ActivityManager::FetchAgain();
  // The store is empty but not known to be complete. A start now would count from 1 again and
  // clash with the attempt on the server.
  EXPECT_EQ(ActivityManager::StartActivity(kQuiz, false), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("earlier attempts are not known")));
  LetRequestsArrive();
  server.Release();
  Advance(1);
  EXPECT_NE(latest(kEmpty), nullptr);
  // With the earlier attempt fetched, the numbering goes on at 2, and the server ends up with both
  // attempts and their own answers.
  ASSERT_EQ(ActivityManager::StartActivity(kQuiz, false)->attempt, 2);
  Answer(12, 1);

  PostNow();
  ASSERT_EQ(OnServer().collection.size(), 3);
  EXPECT_THAT(AnsweredItems(OnServer().collection.at(1)), ElementsAre(11));
  EXPECT_THAT(AnsweredItems(OnServer().collection.at(2)), ElementsAre(12));
}

TEST_F(ActivitySyncTest, ADamagedFileIsSetAsideAndAFailedWriteIsMadeGood) {
  const std::string path = ActivityManager::activitiesFilePath();
  dataFolder().Put(path, R"({"collection":[{)");
  EXPECT_FALSE(ActivityManager::Deserialize());
  // The unreadable text is kept under another name before a new file takes its place.
  EXPECT_EQ(dataFolder().Get(path + ".damaged"), R"({"collection":[{)");
  ActivityManager::StartActivity(kQuiz, false);

  ChangeStamps::currentActivity.SetFor(kUser, "earlier");
  // File operations fail from the next one on, so the answer exists only in memory, and neither
  // the reading nor the post may drop it.
  files().FailFrom(1);
  Answer(11, 1);
  ActivityManager::Deserialize();
  PostNow();
  EXPECT_THAT(AnsweredItems(InFile().collection.at(0)), IsEmpty());
  // The stamp must not run ahead of the file, or the file would pass for up to date without the
  // answer.
  EXPECT_EQ(ChangeStamps::currentActivity.GetFor(kUser), "earlier");
  EXPECT_THAT(TakeErrors(), Not(IsEmpty()));

  files().Heal();
  Answer(12, 1);
  // A write stores the whole collection, so the next one that succeeds also brings in the answer
  // to 11.
  EXPECT_THAT(AnsweredItems(InFile().collection.at(0)), ElementsAre(11, 12));
}

TEST_F(ActivitySyncTest, NoAttemptStartsOverOneInAFileThatCannotBeRead) {
  ActivityManager::StartActivity(kQuiz, false);
  Answer(11, 1);
  // As the data load leaves a fetched copy.
  ChangeStamps::currentActivity.SetFor(kUser, "earlier");
  Restart();
  LoadPages();
  files().FailFrom(1);
  // The file exists but can't be read, so starting would later write a collection without the
  // attempt it holds.
  EXPECT_EQ(ActivityManager::StartActivity(kQuiz, false), nullptr);
  EXPECT_THAT(TakeErrors(), Not(IsEmpty()));

  files().Heal();
  // Once the file can be read, the start loads it first: the new attempt is number 2 and the old
  // answer is still there.
  EXPECT_EQ(ActivityManager::StartActivity(kQuiz, false)->attempt, 2);
  EXPECT_THAT(AnsweredItems(InFile().collection.at(0)), ElementsAre(11));
}

TEST_F(ActivitySyncTest, AFileIsReadWithItsKindsAndTheFirstOfEqualAttemptsIsTheLatest) {
  dataFolder().Put(ActivityManager::activitiesFilePath(), R"({"collection":[
      {"pageNode":{"id":10},"attempt":2,"marker":"a","activityItemAnswers":[
          {"class":"tavio32.activityitemanswerquiz"},{"class":"other"}]},
      {"pageNode":{"id":10},"attempt":1,"marker":"b"},
      {"pageNode":{"id":10},"attempt":2,"marker":"c"}]})");
  ASSERT_TRUE(ActivityManager::Deserialize());
  std::string order;
  for (const auto& attempt : ActivityManager::GetActivity(kQuiz)) order += attempt->marker;
  // Sorted by attempt number, with equal numbers in file order: b has 1, then a and c with 2. The
  // latest is the first of the highest, a, so c comes second although it is last in the list.
  EXPECT_EQ(order, "bac");
  EXPECT_EQ(ActivityManager::GetSecondLastAttemptActivity(kQuiz)->marker, "c");
  // The class name is matched without regard to case and put into its usual form, while an unknown
  // one is kept as it is.
  EXPECT_EQ(latest()->activityItemAnswers.at(0)->class_, "tavio32.ActivityItemAnswerQuiz");
  EXPECT_EQ(latest()->activityItemAnswers.at(1)->class_, "other");
}

TEST_F(ActivitySyncTest, InTheLiveModeAnAttemptMakesItsTripWithoutAFile) {
  app().contentDownloadMode = AppState::ContentDownloadMode::Live;
  files().operations.clear();
  ActivityManager::StartActivity(kQuiz, false);
  AnswerWithFile(11, "one");
  ActivityManager::FinishActivity(kQuiz, false);
  // There is no file to read in this mode, so the result is false although the attempt is in
  // memory.
  EXPECT_FALSE(ActivityManager::Deserialize());
  PostNow();
  ActivityManager::DeleteAll(false);
  ActivityManager::FetchAgain();
  // The fetch is still under way, and with no file behind it the store stays empty until the
  // server answers.
  EXPECT_EQ(latest(), nullptr);
  Settle();
  EXPECT_THAT(latest()->FindItemAnswer(111)->answer, HasSubstr("<file"));
  EXPECT_THAT(files().operations, IsEmpty());
}

}  // namespace
}  // namespace VostDigital::TavioStudio
