#include "foundation/encryption_utils.h"
#include "foundation/text/strings.h"
#include "server/client_test.h"

namespace VostDigital::TavioStudio {
namespace {

using Dev::When;
using testing::ElementsAre;

using RequestJobTest = ClientTest;

TEST_F(RequestJobTest, ChoosesTheHost) {
  using enum AppState::Environment;
  const auto hostOf = [](AppState::Environment environment) {
    Client::setEnvironment(environment);
    return Client::GetHostURL();
  };
  Client::SetCustomHostsURL("", "http://staging/", "");
  EXPECT_EQ(hostOf(Homolog), server.address());

  Client::setCustomServerHost("");
  EXPECT_EQ(hostOf(Development), Client::HostDevelopmentURL);
  EXPECT_EQ(hostOf(static_cast<AppState::Environment>(7)), Client::HostDevelopmentURL);
  EXPECT_EQ(hostOf(Production), Client::HostProductionURL);
  EXPECT_EQ(hostOf(Homolog), "http://staging/");
  EXPECT_EQ(Client::GetPlayerGetStreamURL("H"), "http://staging//tavio/player/stream/H");
  Client::SetCustomHostsURL("http://d", "", "http://p");
  EXPECT_EQ(hostOf(Development) + hostOf(Production), "http://dhttp://p");
  EXPECT_EQ(hostOf(Homolog), Client::HostHomologURL);
}

TEST_F(RequestJobTest, ATextStaysOneSegmentOnTheWire) {
  const std::pair<std::string, std::string> cases[] = {{".", "%2E"},
                                                       {"..", "%2E%2E"},
                                                       {"../x", "..%2Fx"},
                                                       {"a?b#c d", "a%3Fb%23c%20d"},
                                                       {"joão", "jo%C3%A3o"},
                                                       {"{1}%41", "%7B1%7D%2541"},
                                                       {"A.z-0_9~", "A.z-0_9~"}};
  for (const auto& [name, segment] : cases) {
    EXPECT_EQ(CALL(GetNotifications, kAppId, kLanguage, name, 0).error, "");
    EXPECT_EQ(LastRequest().path, "/tavio/player/notification/demo/en_US/" + segment + "/0");
  }
}

TEST_F(RequestJobTest, EachKindOfRequestSendsItsHeadersAndNoOthers) {
  const auto sent = [this](const Heard&) {
    std::string names;
    for (const auto& [name, value] : LastRequest().headers) {
      if (name == "Host" || name == "Content-Length") continue;
      names += name + '=' + value.substr(0, value.find("; boundary")) + '|';
    }
    return names;
  };
  const std::string token = "Authorization=token-of-ana|";
  const std::string accept = "Accept=application/json; charset=UTF-8|";
  const std::string type = "Content-Type=application/json; charset=UTF-8|";
  server.Answer({.times = Dev::Match::kAlways}, {});

  EXPECT_EQ(sent(CALL(GetPlayerInfo)), token + accept);
  EXPECT_EQ(sent(CALL(PostPushToken, "t")), token + type + accept);
  EXPECT_EQ(sent(CALL(PutTemplatePrefs, "A", 1, "k", "v")), token + type + accept);
  EXPECT_EQ(sent(CALL(DeletePlayerPicture)), token + accept);
  EXPECT_EQ(sent(CALL(UploadPlayerPicture, "d", "n", "t")),
            token + accept + "Content-Type=multipart/form-data|");
  EXPECT_EQ(sent(CALL(DownloadFileDataFromServer, "H", nullptr)), token);
  EXPECT_EQ(sent(CALL(DownloadFileFromServer, "H", nullptr)), "");
  EXPECT_EQ(sent(CALL(DownloadVideoClipFromServer, "H")), "");
  EXPECT_EQ(sent(CALL(DownloadFileFromServerInBackground, "H", "h", nullptr)), "");
  Client::SetCachedLoginResponse(nullptr);
  EXPECT_EQ(sent(CALL(GetServerStatus)), "Authorization=|" + accept);
}

TEST_F(RequestJobTest, ReadsPlainCompressedAndEmptyAnswers) {
  const std::string json = R"({"unknown":1,"code":"up"})";
  const std::pair<std::string, std::string> cases[] = {{json, "up"},
                                                       {"\xEF\xBB\xBF" + json, "up"},
                                                       {*EncryptionUtils::GZipCompress(json), "up"},
                                                       {"", ""},
                                                       {*EncryptionUtils::GZipCompress(""), ""}};
  for (const auto& [body, code] : cases) {
    server.Answer({}, {201, body});
    const Heard heard = CALL(GetServerStatus);
    EXPECT_EQ(heard.status, 201);
    ASSERT_EQ(heard.error, "");
    EXPECT_EQ(Client::pingDataResponse()->code, code);
  }
}

TEST_F(RequestJobTest, EveryFailureHasATextAndClearsOnlyItsSlot) {
  std::string damaged = *EncryptionUtils::GZipCompress(R"({"code":"up"})");
  const std::string cutShort = damaged.substr(0, damaged.size() - 4);
  damaged[damaged.size() - 6] ^= 1;
  const struct {
    const char* name;
    std::function<void()> arm;
    int status;
  } cases[] = {
      {"no body", [&] { server.Refuse({}, 404, ""); }, 404},
      {"a blank body", [&] { server.Refuse({}, 500, " \r\n"); }, 500},
      {"cut", [&] { server.Cut({}, When::AfterActing); }, 0},
      {"truncated", [&] { server.Truncate({}); }, 0},
      {"a sign-in page", [&] { server.Garble({}); }, 0},
      {"half a record", [&] { server.Garble({}, R"({"code":"u)"); }, 0},
      {"an array", [&] { server.Garble({}, "[]"); }, 0},
      {"a bad checksum", [&] { server.Garble({}, damaged); }, 0},
      {"short gzip", [&] { server.Garble({}, cutShort); }, 0},
      {"offline", [&] { server.setOnline(false); }, 0},
  };
  CALL(GetPlayerInfo);
  for (const auto& [name, arm, status] : cases) {
    SCOPED_TRACE(name);
    CALL(GetServerStatus);
    const auto taken = Client::pingDataResponse();
    arm();
    const Heard heard = CALL(GetServerStatus);
    EXPECT_EQ(heard.status, status);
    EXPECT_FALSE(IsBlank(heard.error));
    EXPECT_EQ(Client::pingDataResponse(), nullptr);
    EXPECT_EQ(taken->code, "OK");
    EXPECT_NE(Client::playerInfoResponse(), nullptr);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::StartsWith("PingDataResponseObject url")));
  }
}

TEST_F(RequestJobTest, PassesOnTheServersWordsAndLogsAHarmlessBody) {
  server.Refuse({}, 409, " {\"error\":\"LOCKED\"}\n");
  EXPECT_EQ(CALL(PostPlayerPrefs, kUser, "", {}).error, " {\"error\":\"LOCKED\"}\n");
  EXPECT_THAT(TakeErrors(),
              ElementsAre("PostPlayerPrefs url: " + server.address() + "/tavio/player/v2/prefs/***",
                          R"(PostPlayerPrefs json: {"lastPlayerPrefs":"0001-01-01T00:00:00.000Z",)"
                          R"("collection":[]})",
                          "PostPlayerPrefs response: 409"));
}

TEST_F(RequestJobTest, TheLastAnswerStaysAndAResetKeepsOnlyTheSignIn) {
  server.Stall({}, When::AfterActing);
  const RoutineHandle slow = Client::GetPlayerInfo(app(), nullptr);
  Advance(1);
  server.AddPlayer(kUser, R"({"nickname":"Newer"})");
  CALL(GetPlayerInfo);
  EXPECT_EQ(Client::playerInfoResponse()->nickname, "Newer");
  server.Release();
  Await(slow);
  EXPECT_EQ(Client::playerInfoResponse()->nickname, "");

  Client::ResetAllResponses();
  EXPECT_EQ(Client::playerInfoResponse(), nullptr);
  EXPECT_EQ(Client::loginResponse()->access_token, "token-of-ana");
}

TEST_F(RequestJobTest, ARequestEndsWithItsOwnerOrWithThePlayer) {
  Heard heard;
  server.Stall({.times = 3});
  Client::GetServerStatus(app(), heard.callback());
  Client::DownloadFileFromServer(app(), "H", nullptr, heard.callback());
  Advance(1);
  ASSERT_EQ(server.stalledCount(), 2);
  app().StopAllRoutines();
  Advance(2);
  EXPECT_EQ(server.stalledCount(), 0);

  Client::DownloadFileFromServerInBackground(app(), "H", "h", nullptr, heard.callback());
  Advance(1);
  Restart();
  server.Release();
  Advance(2);
  EXPECT_EQ(heard.calls, 0);
  EXPECT_EQ(Client::pingDataResponse(), nullptr);
  EXPECT_EQ(CALL(GetPlayerInfo).error, "");
}

}  // namespace
}  // namespace VostDigital::TavioStudio
