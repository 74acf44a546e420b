/*
 * Checks how notification statuses travel between memory, the saved file and the server, kept
 * apart by user and language. Publish sets what the server gives, Update exchanges news with it,
 * and Held prints what the manager has, such as "1:3* 2:3 3:2 ", where the star marks a status
 * that the server has not confirmed. Several cases restart the app or hold a request halfway,
 * because a status set by the user has to outlive both.
 */
#include "records/notifications/notification_manager.h"
#include "support/server/server_test.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Notifications = NotificationManager;
using enum NotificationStatus;

class NotificationsTest : public ServerTest {
 protected:
  static constexpr const char* kPost = "POST /tavio/player/notification/status";
  static constexpr const char* kFetch = "GET /tavio/player/notification";
  // Id 2 is already read, and id 3 is silent and has no status. Once received, id 3 goes to status
  // 2 like id 1 but does not count for the badge, which is 1 after the first update.
  static constexpr const char* kThree =
      R"({"id":1,"status":1},{"id":2,"status":3},{"id":3,"silent":true})";

  NotificationsTest() {
    SetUpApp();
    Notifications::OnNotificationsUpdate().AddListener(nullptr, [this] { ++updates; });
    Publish(kThree);
  }

  static void SetUpApp() {
    app().appData = std::make_shared<AppData>(AppData{.langs = {{"en_US"}, {"pt_BR"}}});
  }
  void RestartApp() {
    Restart();
    SetUpApp();
  }

  void Publish(std::string_view content, std::string_view deleted = {}) {
    server.Put("en_US/notifications.json",
               fmt::format(R"({{"content":[{}],"deleted":[{}]}})", content, deleted));
  }
  void Update(bool fromZero = false) { Await(Notifications::UpdateNotifications(app(), fromZero)); }

  // "id:status ", with a "*" when dirty.
  static std::string Held(const std::string& language = kLanguage) {
    std::string text;
    const NotificationData data = Notifications::notificationCollection().at(language);
    for (const NotificationContent& item : data.content) {
      text += fmt::format("{}:{}{} ", item.id, fmt::underlying(item.status), item.dirty ? "*" : "");
    }
    return text;
  }

  int updates = 0;
};

TEST_F(NotificationsTest, StatusesGoThroughTheFileToTheServerAndBack) {
  Update();
  EXPECT_EQ(Held(), "1:2 2:3 3:2 ");
  Update();
  Notifications::SetNotificationStatus(1, READ);
  Notifications::SetNotificationStatus(1, READ);
  Notifications::SetNotificationStatus(9, READ);
  // The first update and the first READ are announced. The unchanged second update, the repeated
  // READ and the unknown id 9 are not.
  EXPECT_EQ(updates, 2);
  EXPECT_THAT(shell().badges, ElementsAre(1, 0));

  RestartApp();
  EXPECT_TRUE(Notifications::Deserialize());
  EXPECT_EQ(Held(), "1:3* 2:3 3:2 ");
  Update();
  EXPECT_THAT(BodiesSentTo(kPost),
              ElementsAre(R"({"collection":[{"id":1,"status":2},{"id":3,"status":2}]})",
                          R"({"collection":[{"id":1,"status":3}]})"));
  // Both later fetches go on from the highest id held, 3.
  EXPECT_EQ(server.Received("/en_US/ana/3").size(), 2);

  Notifications::DeleteAll(true);
  EXPECT_EQ(Held(), "");
  Advance(1);
  EXPECT_EQ(Held(), "1:3 2:3 3:2 ");
}

TEST_F(NotificationsTest, OnlyTheFirstEmptyReplyIsSavedAndAnnounced) {
  Publish("");
  Update();
  Update();
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(dataFolder().Get("apps/DE/DEMO/players/AN/ANA/en_US/playerNotifications.json"),
            R"({"content":[],"deleted":[]})");
}

TEST_F(NotificationsTest, MarkersAreToldApartByTheirIds) {
  Publish(kThree, R"({"id":8})");
  Update();
  // Both replies have one marker, so comparing their number would miss the change. The new marker
  // has to remove notification 2.
  Publish(kThree, R"({"id":2})");
  Update();
  EXPECT_EQ(Held(), "1:2 3:2 ");
  Update();
  EXPECT_EQ(updates, 2);
}

TEST_F(NotificationsTest, AStatusSetDuringARequestIsNotLost) {
  server.Stall({kPost});
  const RoutineHandle update = Notifications::UpdateNotifications(app(), false);
  Advance(1);
  EXPECT_FALSE(Notifications::UpdateNotifications(app(), false));
  // The stalled post carries status 2 for id 1. Its reply must not clear the star, because 3 was
  // set later.
  Notifications::SetNotificationStatus(1, READ);
  server.Release();
  Await(update);
  EXPECT_EQ(Held(), "1:3* 2:3 3:2 ");

  // The reply is made before the server hears of either status.
  server.Stall({kFetch}, Dev::When::AfterActing);
  const RoutineHandle whole = Notifications::UpdateNotifications(app(), true);
  Advance(1);
  Await(Notifications::PostDirtyNotificationItems());
  Notifications::SetNotificationStatus(3, READ);
  // The reply still belongs to en_US, the language it was asked for, and must not be stored under
  // the new current one.
  app().currentLanguageCode = "pt_BR";
  server.Release();
  Await(whole);
  EXPECT_EQ(Held(), "1:3 2:3 3:3 ");
  EXPECT_EQ(Held("pt_BR"), "");
  EXPECT_EQ(BodiesSentTo(kPost).back(), R"({"collection":[{"id":3,"status":3}]})");
}

TEST_F(NotificationsTest, AKeptStatusDoesNotHideOlderNotifications) {
  Update();
  Notifications::SetNotificationStatus(3, READ);
  Notifications::DeleteConfirmed(false);
  RestartApp();
  EXPECT_EQ(Held(), "3:3* ");
  Await(Notifications::PostDirtyNotificationItems());
  // Item 3 was kept only for its unsent status. If its id counted as the last one fetched, this
  // fetch would start from 3 and leave out 1 and 2.
  Update();
  EXPECT_EQ(Held(), "1:2 2:3 3:3 ");
  RestartApp();
  EXPECT_EQ(Notifications::GetLastNotificationId(kUser, kLanguage), 3);
}

TEST_F(NotificationsTest, ALateReplyIsDroppedAndAMembersGoesToTheirOwnFile) {
  server.Stall({kFetch});
  Notifications::UpdateNotifications(app(), false);
  Advance(1);
  Notifications::DeleteAll(false);
  SignIn("bruno");
  server.Release();
  Advance(1);
  EXPECT_THAT(dataFolder().AllFiles(), IsEmpty());

  // The data is for ana while bruno is signed in, so it goes to her file and is neither held for
  // him nor announced.
  EXPECT_TRUE(Notifications::MirrorNotifications(kUser, kLanguage, {.content = {{.id = 4}}}));
  EXPECT_EQ(Held(), "");
  EXPECT_EQ(updates, 0);
  SignIn(kUser);
  EXPECT_EQ(Held(), "4:2* ");
}

TEST_F(NotificationsTest, AFileThatCouldNotBeReadKeepsItsStatuses) {
  Update();
  Notifications::SetNotificationStatus(1, READ);
  RestartApp();
  files().failIf = [](const FileOperation& operation) {
    return operation.kind == FileOperation::Kind::Read;
  };
  // This update runs without the saved READ. Its result must not replace the file, which still has
  // 1:3* and is joined in once it can be read.
  Update();
  TakeErrors();
  files().Heal();
  EXPECT_TRUE(Notifications::Deserialize());
  EXPECT_EQ(Held(), "1:3* 2:3 3:2 ");
}

TEST_F(NotificationsTest, TheLiveModeWorksInMemory) {
  app().contentDownloadMode = AppState::ContentDownloadMode::Live;
  Update();
  Notifications::SetNotificationStatus(1, READ);
  EXPECT_FALSE(Notifications::Serialize() || Notifications::Deserialize());
  Update();
  // READ went to the server with the update before, so status 3 can come back from there; there is
  // no file to give it.
  Notifications::DeleteAll(true);
  Advance(1);
  EXPECT_EQ(Held(), "1:3 2:3 3:2 ");
  EXPECT_THAT(files().operations, IsEmpty());
}

}  // namespace
}  // namespace VostDigital::TavioStudio
