#include "foundation/model/activities.h"
#include "foundation/model/notifications.h"
#include "foundation/model/preferences.h"
#include "foundation/model/progress.h"
#include "server/client_test.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::HasSubstr;

using LearnerTest = ClientTest;

TEST_F(LearnerTest, PreferencesAreSentAsTheyWereAtTheCallAndComeBackClean) {
  const std::string body =
      R"({"lastPageNodePlayerPrefs":"0001-01-01T00:00:00.000Z","collection":[)"
      R"({"pageNodeId":18446744073709551615,"key":"Favorite","value":"true","type":"System.Boolean",)"
      R"("tutorUsername":"ana","version":0,"dirty":true}]})";
  auto prefs = Json::Read<PlayerPrefsByNodeData>(body);
  const RoutineHandle post = Client::PostPlayerPrefsByNode(app(), "tutee", kUser, prefs, nullptr);
  prefs.collection.clear();
  Await(post);
  EXPECT_THAT(BodiesSentTo("prefsbypagenode/tutee"), testing::ElementsAre(body));

  CALL(GetPlayerPrefsByNode, "tutee", kUser);
  const auto held = Client::getPlayerPrefsTuteeByNodeResponse();
  EXPECT_EQ(Json::Write(held->collection),
            R"([{"pageNodeId":18446744073709551615,"key":"Favorite","value":"true",)"
            R"("type":"System.Boolean","tutorUsername":"ana","version":1,"dirty":false}])");
  EXPECT_EQ(Json::Write(*held), Json::Write(*Client::postPlayerPrefsTuteeByNodeResponse()));
  EXPECT_EQ(Client::getPlayerPrefsByNodeResponse(), nullptr);
}

TEST_F(LearnerTest, ActivitiesAndProgressMakeTheRoundTrip) {
  CALL(
      PostActivity, "",
      Json::Read<ActivityCollection>(
          R"({"collection":[{"pageNode":{"id":18446744073709551615},"attempt":1,)"
          R"("username":"ana","grade":0.1,"dirty":true,"activityItemAnswers":[{"answer":"Wren"}]}]})"));
  EXPECT_THAT(TakeLog(LogLevel::Message),
              testing::IsSupersetOf({testing::ContainsRegex(R"(before post\.{6} \{.*Wren)"),
                                     testing::ContainsRegex(R"(after post\.{6} \{.*Wren)")}));
  CALL(GetActivities, kAppId, kUser, "");
  const auto attempt = Client::getActivitiesResponse()->collection.at(0);
  EXPECT_EQ(attempt->grade, 0.1f);
  EXPECT_FALSE(attempt->dirty);
  EXPECT_THAT(Json::Write(*attempt), HasSubstr(R"("pageNode":{"id":18446744073709551615,)"));

  const std::string visit =
      R"({"lastProgNodeData":"0001-01-01T00:00:00.000Z","collection":[{"appId":"demo","username":"ana",)"
      R"("pageNodeId":18446744073709551615,"dateCreated":"0001-01-01T00:00:00.000Z",)"
      R"("lastUpdated":"0001-01-01T00:00:00.000Z","localDate":"2025-03-04T11:00:00.000Z",)"
      R"("localUpdated":"0001-01-01T00:00:00.000Z","dirty":true}]})";
  server.Cut({}, Dev::When::AfterActing);
  EXPECT_EQ(CALL(PostProgressNode, Json::Read<ProgressNodeCollection>(visit)).status, 0);
  EXPECT_EQ(CALL(PostProgressNode, Json::Read<ProgressNodeCollection>(visit)).status, 200);
  EXPECT_EQ(LastRequest().body, visit);
  CALL(GetProgressNode, kAppId, kUser);
  ASSERT_EQ(Client::getProgressNodeResponse()->collection.size(), 1U);
  EXPECT_THAT(Client::getProgressNodeResponse()->collection[0].dateCreated,
              testing::StartsWith("2025-03-04T12:00:00."));
  TakeErrors();
}

TEST_F(LearnerTest, NotificationsComeAfterTheLastIdWithTheirStatus) {
  server.Put("en_US/notifications.json",
             R"({"content":[{"id":1},{"id":2},{"id":3}],"deleted":[{"id":3,"deleted":true}]})");
  const std::string statuses = R"({"collection":[{"id":2,"status":3}]})";
  CALL(PostNotificationStatus, kAppId, kUser, Json::Read<NotificationStatusCollection>(statuses));
  EXPECT_EQ(LastRequest().body, statuses);

  CALL(GetNotifications, kAppId, kLanguage, kUser, 1);
  const auto news = Client::getNotificationsResponse();
  ASSERT_EQ(news->content.size(), 1U);
  EXPECT_THAT(Json::Write(news->content), testing::ContainsRegex(R"("id":2,.*"status":3)"));
  EXPECT_EQ(news->deleted.size(), 1U);
}

TEST_F(LearnerTest, ReportsWhatCouldNotBePosted) {
  CALL(PostException, kAppId, kUser, Json::Write(Client::CollectionsExceptionData{"Stuck"}));
  EXPECT_EQ(
      LastRequest().body,
      R"({"message":"{\"message\":\"Stuck\",\"activityCollection\":[],\"progressNodeCollection\":[],)"
      R"(\"progressObjectCollection\":[],\"playerPrefsCollection\":[],\"playerPrefsByNodeCollection\":[]}"})");
}

TEST_F(LearnerTest, AMessageReachesAnotherParticipant) {
  EXPECT_EQ(CALL(GetMessengerThreads, kAppId, "bruno", 0).json, "[]");
  const auto thread = Json::Read<ThreadData>(R"({"guid":"T","creator":{"appPlayer":"ana"}})");
  EXPECT_THAT(CALL(PostMessengerCreateThread, thread).json, testing::StartsWith(R"({"id":1,)"));
  EXPECT_EQ(CALL(PostMessengerAddThreadParticipants, kAppId, "T", {"bruno"}).json, R"(["bruno"])");
  EXPECT_EQ(LastRequest().body, R"({"appId":"demo","guid":"T","appPlayers":["bruno"],"users":[]})");

  const std::string messages =
      R"([{"id":0,"guid":"M","body":"Olá","localDate":"","dateCreated":"","status":0,"deleted":false,)"
      R"("sender":{"appPlayer":"ana","appPlayerName":"","user":"","userName":""},"attachments":[],"dirty":true}])";
  for (int post = 0; post < 2; ++post) {
    EXPECT_THAT(
        CALL(PostMessengerNewMessages, kAppId, "T", Json::Read<Client::MessageList>(messages)).json,
        testing::StartsWith(R"([{"id":1,"guid":"M",)"));
  }
  EXPECT_EQ(LastRequest().body,
            R"({"thread":{"appId":"demo","guid":"T"},"messages":)" + messages + "}");

  EXPECT_THAT(CALL(GetMessengerThreads, kAppId, "bruno", 0).json, HasSubstr("Olá"));
  EXPECT_THAT(CALL(GetMessengerThreads, kAppId, "bruno", 1).json, HasSubstr(R"("messages":[])"));
  EXPECT_EQ(CALL(GetMessengerThreads, kAppId, "carla", 0).json, "[]");
  EXPECT_EQ(CALL(PostMessengerStatus, kAppId, "bruno", {{1, MessageStatus::READ}}).json,
            R"([{"id":1,"status":3}])");
  EXPECT_EQ(LastRequest().body,
            R"({"appId":"demo","username":"bruno","messages":[{"id":1,"status":3}]})");
}

}  // namespace
}  // namespace VostDigital::TavioStudio
