#include <fmt/format.h>

#include "foundation/model/activities.h"
#include "foundation/model/notifications.h"
#include "foundation/model/preferences.h"
#include "foundation/model/progress.h"
#include "foundation/text/strings.h"
#include "server/client_test.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The user name is a sign-in key and an address at once.
constexpr const char* kName = "ana@school.example";
constexpr const char* kPhone = "5511988887777";

struct Operation {
  // "*" stands for the user name.
  std::string line;
  std::string tag;
  std::function<RoutineHandle(Heard&)> start;
  // Empty for an operation without a slot.
  std::function<bool()> isSlotFilled;
};

#define DO(operation, ...) \
  [&](Heard& heard) { return Client::operation(app(), __VA_OPT__(__VA_ARGS__, ) heard.callback()); }
#define SLOT_OF(name) [] { return Client::name() != nullptr; }

class OperationsTest : public ClientTest {
 protected:
  OperationsTest() { SignIn(kName); }

  const ActivityCollection activities = Json::Read<ActivityCollection>(
      R"({"collection":[{"username":"ana@school.example","activityItemAnswers":)"
      R"([{"answer":"Call me on (11) 98888-7777"}]}]})");
  const PlayerPrefsData prefs =
      Json::Read<PlayerPrefsData>(R"({"collection":[{"key":"phone","value":"5511988887777"}]})");
  const ProgressNodeCollection visits =
      Json::Read<ProgressNodeCollection>(R"({"collection":[{"username":"secret-key"}]})");
  const ThreadData thread = Json::Read<ThreadData>(R"({"creator":{"appPlayer":"secret-key"}})");
  const std::string report = R"({"activityCollection":[{"username":"secret-key"}]})";

  const std::vector<Operation> operations = {
      {"GET /tavio/player/app/A", "GetApp", DO(GetAppFromServer, "A"), SLOT_OF(appResponse)},
      {"GET /tavio/player/appstatsbylang/A/L/*", "GetAppStats",
       DO(GetAppStats, "A", "L", kName, ""), SLOT_OF(appStatsResponse)},
      {"GET /tavio/player/appstatsbylang/A/L/*", "GetAppStats",
       DO(GetAppStats, "A", "L", kName, "T"), SLOT_OF(appStatsTuteeResponse)},
      {"GET /tavio/player/nodes/A/L/*", "GetNodes", DO(GetNodes, "A", "L", kName),
       SLOT_OF(nodesResponse)},
      {"GET /tavio/player/v2/pages/A/L", "GetPages", DO(GetPagesFromServer, "A", "L", kName),
       SLOT_OF(pagesResponse)},
      {"GET /tavio/player/page/18446744073709551615", "GetPage", DO(GetPage, kLargestId),
       SLOT_OF(pageResponse)},
      {"GET /tavio/player/page-by-node/42/pt-BR", "GetPageByNode", DO(GetPageByNode, 42, "pt-BR"),
       SLOT_OF(pageResponse)},
      {"GET /tavio/player/v2/nodes-not-allowed/A/*", "GetNodesNotAllowed",
       DO(GetNodesNotAllowed, "A", kName, ""), SLOT_OF(nodesNotAllowedResponse)},
      {"GET /tavio/player/v2/nodes-not-allowed/A/*", "GetNodesNotAllowed",
       DO(GetNodesNotAllowed, "A", kName, "T"), SLOT_OF(nodesNotAllowedTuteeResponse)},
      {"GET /tavio/player/appdownloadnodes/A", "GetAppDownloadNodes", DO(GetAppDownloadNodes, "A"),
       SLOT_OF(getAppDownloadNodesResponse)},
      {"GET /tavio/player/appprefs/A", "GetAppPrefs", DO(GetAppPrefsFromServer, "A"),
       SLOT_OF(getAppPrefsResponse)},
      {"GET /tavio/player/v2/pagenodeprefs/A", "GetTemplatePrefs",
       DO(GetTemplatePrefsFromServer, "A"), SLOT_OF(getTemplatePrefsResponse)},
      {"PUT /tavio/player/v2/pagenodeprefs/A", "PutTemplatePrefs",
       DO(PutTemplatePrefs, "A", 1, "k", kPhone)},
      {"GET /tavio/player/apptagnodes/A", "GetNodesTags", DO(GetNodesTagsFromServer, "A"),
       SLOT_OF(getNodesTagsResponse)},
      {"GET /tavio/player/i18n/L", "GetI18n", DO(GetI18nFromServer, "L"), SLOT_OF(getI18nResponse)},

      {"GET /tavio/player/download/H", "DownloadFile", DO(DownloadFileFromServer, "H", nullptr)},
      {"GET /tavio/player/v2/download-data/H", "DownloadFile",
       DO(DownloadFileDataFromServer, "H", nullptr)},
      {"GET /tavio/player/download/H", "DownloadVideoClip", DO(DownloadVideoClipFromServer, "H")},
      {"POST /tavio/player/upload", "UploadFile", DO(UploadFile, "A", kName, "d", "n", "t"),
       SLOT_OF(postFileUploadResponse)},
      {"POST /tavio/player/v2/sendmail", "SendMail", DO(SendMail, "A", "L", "d", "n", "t")},
      {"POST /tavio/player/v2/picture", "UploadPlayerPicture",
       DO(UploadPlayerPicture, "d", "n", "t")},
      {"DELETE /tavio/player/v2/picture", "DeletePlayerPicture", DO(DeletePlayerPicture)},
      {"POST /tavio/player/exception/A/*", "PostException", DO(PostException, "A", kName, report)},

      {"GET /tavio/player/ping", "PingDataResponseObject", DO(GetServerStatus),
       SLOT_OF(pingDataResponse)},
      {"POST /tavio/player/recover-token", "RecoverToken", DO(RecoverToken, "A", kName, kPhone),
       SLOT_OF(recoverResponse)},
      {"POST /tavio/player/v2/external/register", "Login",
       DO(ExternalLogin, "A", kName, "secret-1", "secret-2")},
      {"POST /tavio/player/v2/external/proxy", "SendProxyRequest",
       DO(SendProxyRequest<Client::ErrorObject>, "A", "secret-1", "secret-2")},
      {"POST /tavio/player/v2/register/A", "RegisterPlayer",
       DO(RegisterPlayer, "A", "u", "secret", "r", "n", kName)},
      {"POST /tavio/player/v2/register/A", "RegisterPlayer",
       DO(RegisterPlayer, "A", "", "secret", "", "", "", "", kPhone, "", kName, "", "", ""),
       SLOT_OF(registerResponse)},
      {"POST /tavio/player/quelt/register", "RegisterPlayer",
       DO(QueltRegisterPlayer, kName, "secret")},
      {"POST /tavio/player/v2/tutor/student", "RegisterTutee",
       DO(RegisterTutee, "A", "T", kName, "n", 1, true, true, true, true),
       SLOT_OF(registerTuteeResponse)},
      {"POST /tavio/player/v2/tutor/student-archive", "ArchiveTutee",
       DO(ArchiveTutee, "A", "T", kName, true)},
      {"GET /tavio/player/v2/tutor/students/A/*", "GetTutorTutees", DO(GetTutorTutees, "A", kName),
       SLOT_OF(getTutorTuteesResponse)},
      {"GET /tavio/player/v2/info", "GetPlayerInfo", DO(GetPlayerInfo),
       SLOT_OF(playerInfoResponse)},
      {"POST /tavio/player/v2/updateprofile", "UpdatePlayerInfo", DO(UpdatePlayerInfo, "n", kName)},
      {"POST /tavio/player/push-token", "PostPushToken", DO(PostPushToken, "secret")},

      {"GET /tavio/player/activity/answers/A/*", "GetActivities", DO(GetActivities, "A", kName, ""),
       SLOT_OF(getActivitiesResponse)},
      {"GET /tavio/player/activity/answers/A/*", "GetActivities",
       DO(GetActivities, "A", kName, "T"), SLOT_OF(getActivitiesTuteeResponse)},
      {"POST /tavio/player/activity/answer", "PostActivity", DO(PostActivity, "", activities),
       SLOT_OF(postActivityResponse)},
      {"POST /tavio/player/activity/answer", "PostActivity", DO(PostActivity, "T", activities),
       SLOT_OF(postActivityTuteeResponse)},
      {"GET /tavio/player/progress/pagenode/A/*", "GetProgressNode",
       DO(GetProgressNode, "A", kName), SLOT_OF(getProgressNodeResponse)},
      {"POST /tavio/player/progress/pagenode", "PostProgressNode", DO(PostProgressNode, visits),
       SLOT_OF(postProgressNodeResponse)},
      {"GET /tavio/player/progress/pageobject/A/*", "GetProgressObject",
       DO(GetProgressObject, "A", kName), SLOT_OF(getProgressObjectResponse)},
      {"POST /tavio/player/progress/pageobject", "PostProgressObject", DO(PostProgressObject, {}),
       SLOT_OF(postProgressObjectResponse)},
      {"GET /tavio/player/v2/prefs/*", "GetPlayerPrefs", DO(GetPlayerPrefs, kName, ""),
       SLOT_OF(getPlayerPrefsResponse)},
      {"GET /tavio/player/v2/prefs/*", "GetPlayerPrefs", DO(GetPlayerPrefs, kName, "T"),
       SLOT_OF(getPlayerPrefsTuteeResponse)},
      {"POST /tavio/player/v2/prefs/*", "PostPlayerPrefs", DO(PostPlayerPrefs, kName, "", prefs),
       SLOT_OF(postPlayerPrefsResponse)},
      {"POST /tavio/player/v2/prefs/*", "PostPlayerPrefs", DO(PostPlayerPrefs, kName, "T", prefs),
       SLOT_OF(postPlayerPrefsTuteeResponse)},
      {"GET /tavio/player/v2/prefsbypagenode/*", "GetPlayerPrefsByNode",
       DO(GetPlayerPrefsByNode, kName, ""), SLOT_OF(getPlayerPrefsByNodeResponse)},
      {"GET /tavio/player/v2/prefsbypagenode/*", "GetPlayerPrefsByNode",
       DO(GetPlayerPrefsByNode, kName, "T"), SLOT_OF(getPlayerPrefsTuteeByNodeResponse)},
      {"POST /tavio/player/v2/prefsbypagenode/*", "PostPlayerPrefsByNode",
       DO(PostPlayerPrefsByNode, kName, "", {}), SLOT_OF(postPlayerPrefsByNodeResponse)},
      {"POST /tavio/player/v2/prefsbypagenode/*", "PostPlayerPrefsByNode",
       DO(PostPlayerPrefsByNode, kName, "T", {}), SLOT_OF(postPlayerPrefsTuteeByNodeResponse)},
      {"GET /tavio/player/notification/A/L/*/4294967295", "GetNotifications",
       DO(GetNotifications, "A", "L", kName, 4294967295U), SLOT_OF(getNotificationsResponse)},
      {"POST /tavio/player/notification/status/A/*", "PostNotificationStatus",
       DO(PostNotificationStatus, "A", kName, {}), SLOT_OF(postNotificationStatusResponse)},
      {"GET /tavio/player/v2/teams", "GetPlayerTeams", DO(GetPlayerTeams),
       SLOT_OF(getPlayerTeamsResponse)},
      {"GET /tavio/player/v2/events", "GetPlayerTeamsEvents", DO(GetPlayerTeamsEvents),
       SLOT_OF(getPlayerTeamsEventsResponse)},

      {"GET /tavio/messenger/getmessages/A/*/7", "GetMessengerThreads",
       DO(GetMessengerThreads, "A", kName, 7)},
      {"POST /tavio/messenger/createthread", "PostMessengerCreateThread",
       DO(PostMessengerCreateThread, thread)},
      {"POST /tavio/messenger/addthreadparticipants", "PostMessengerAddThreadParticipants",
       DO(PostMessengerAddThreadParticipants, "A", "G", {"a", "secret-key"})},
      {"POST /tavio/messenger/newmessages", "PostMessengerNewMessages",
       DO(PostMessengerNewMessages, "A", "G", {})},
      {"POST /tavio/messenger/updatestatus", "PostMessengerStatus",
       DO(PostMessengerStatus, "A", kName, {})},

      // Last, since it replaces the access token.
      {"POST /tavio/player/v3/login", "Login", DO(Login, "A", kName, "secret", "secret-sms"),
       SLOT_OF(loginResponse)},
  };
};

// The answers that stand for a learner's records and lists are refused without their keys, so these
// get a body that holds those of each; the others get an empty one.
std::string AnswerFor(std::string_view line) {
  for (const char* piece : {"activity/answer", "progress/page", "v2/prefs", "getmessages",
                            "nodes-not-allowed", "tutor/students"}) {
    if (line.find(piece) != std::string_view::npos) {
      return R"({"lastActivity":"","lastProgNodeData":"","lastProgPageObj":"",)"
             R"("lastPlayerPrefs":"","lastPageNodePlayerPrefs":"","collection":[],"threads":[]})";
    }
  }
  return "";
}

std::string WithName(std::string line, std::string_view name) {
  const std::size_t star = line.find('*');
  return star == std::string::npos ? line : line.replace(star, 1, name);
}

TEST_F(OperationsTest, EachHasItsAddressTagAndSlot) {
  for (const auto& [line, tag, start, isSlotFilled] : operations) {
    SCOPED_TRACE(line);
    Client::ResetAllResponses();
    server.Answer({}, {200, AnswerFor(line)});
    EXPECT_EQ(Hear(start).error, "");
    EXPECT_EQ(LastRequest().line(), WithName(line, "ana%40school.example"));
    EXPECT_TRUE(!isSlotFilled || isSlotFilled());

    server.Refuse({}, 503, "");
    const Heard heard = Hear(start);
    EXPECT_FALSE(IsBlank(heard.error));
    EXPECT_THAT(heard.status, testing::AnyOf(-1, 503));
    EXPECT_FALSE(heard.hasObject || (isSlotFilled && isSlotFilled()));
    const auto errors = TakeErrors();
    const std::string path = WithName(line.substr(line.find('/')), "***");
    EXPECT_THAT(errors, Contains(fmt::format("{} url: {}{}", tag, server.address(), path)));
    EXPECT_THAT(errors, Contains(tag + " response: 503"));
  }
}

TEST_F(OperationsTest, TheDevelopmentServerKnowsEach) {
  for (const Operation& operation : operations) {
    EXPECT_THAT(Hear(operation.start).error, Not(HasSubstr("NO_SUCH_ENDPOINT"))) << operation.line;
  }
  TakeErrors();
}

TEST_F(OperationsTest, FailuresLogNoSecret) {
  server.Refuse({.times = Dev::Match::kAlways}, 400, R"({"error":"Not valid: secret-1"})");
  for (const Operation& operation : operations) Hear(operation.start);

  ASSERT_GE(log().size(), 2 * operations.size());
  for (const LogEntry& entry : log()) {
    for (const char* secret : {"secret", "school.example", "7777", "token-of"}) {
      EXPECT_THAT(entry.text, Not(HasSubstr(secret)));
    }
  }
  TakeErrors();
}

}  // namespace
}  // namespace VostDigital::TavioStudio
