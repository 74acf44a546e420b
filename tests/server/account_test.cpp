/*
 * Checks the account calls of the client against the test server, both by the exact JSON that is
 * sent and by what comes back. A test makes a call through CALL, which waits for it and expects a
 * single callback, and then looks at LastRequest() or at a response slot of the client.
 * LastRequest() gives the newest request, so it has to be read before the next call is made. The
 * server keeps its accounts during a test, so later steps build on earlier ones.
 */
#include "server/client_test.h"

namespace VostDigital::TavioStudio {
namespace {

using AccountTest = ClientTest;

TEST_F(AccountTest, ASignInAuthorizesLaterRequestsAndAFailedOneStopsThat) {
  // The client reads its installation id from the settings under this key. A fixed value makes the
  // body below predictable, where it ends up as installId.
  settings().SetString("VostDigital.TavioStudio.AppController.InstallationIdentifier", "install-1");
  server.AddPlayer("bruno", R"({"password":"key","playername":"Bruno","profileId":3})");
  EXPECT_EQ(CALL(Login, kAppId, "bruno", "key").status, 200);
  EXPECT_EQ(
      LastRequest().body,
      R"({"appId":"demo","appVersion":"1.0.0","username":"bruno","password":"key","smsCode":"",)"
      R"("profileName":"","profileId":"","deviceId":"device-1","deviceName":"Test tablet",)"
      R"("deviceModel":"Model T","operatingSystem":"Test OS 1","unsupportedIdentifier":false,)"
      R"("platform":"LinuxPlayer","installId":"install-1"})");
  EXPECT_EQ(Client::loginResponse()->profileId, 3);
  CALL(GetPlayerInfo);
  EXPECT_EQ(Client::playerInfoResponse()->playername, "Bruno");
  // Bruno's record has no birthdate, and the response then holds this year-one date, which
  // birthdateAsDateTime() reads as zero.
  EXPECT_EQ(Client::playerInfoResponse()->birthdate, "0001-01-01T00:00:00.000Z");

  EXPECT_EQ(CALL(Login, kAppId, "bruno", "wrong").status, 401);
  // The earlier sign-in as bruno no longer counts: the refused one ended it, so this update gets
  // 401 as well.
  EXPECT_EQ(CALL(UpdatePlayerInfo, "B", "").status, 401);
  TakeErrors();
}

TEST_F(AccountTest, RegistersConfirmsAndRecovers) {
  server.Put("accounts.json", R"({"validationType":2,"smsCode":"4321"})");
  // Username and password are left empty here, and the server hands out "player1" for both.
  CALL(RegisterPlayer, kAppId, "", "", "ref", "name", "nick", "f", "5511", "01/02/2003", "a@b.c",
       "org", "sec", "duty");
  EXPECT_EQ(LastRequest().body,
            R"({"username":"","password":"","ref":"ref","playername":"name","nickname":"nick",)"
            R"("email":"a@b.c","gender":"f","birthdate":"01/02/2003","phone":"5511",)"
            R"("organization":"org","sector":"sec","duty":"duty"})");
  EXPECT_EQ(Json::Write(*Client::registerResponse()),
            R"({"username":"player1","password":"player1","nickname":"nick","validationType":2})");
  // The password is right, but the account still waits for its code. The same sign-in with "4321"
  // passes.
  EXPECT_EQ(Json::Read<Client::ErrorObject>(CALL(Login, kAppId, "player1", "player1").error).error,
            "SMS_WAITING_CONFIRMATION");
  EXPECT_EQ(CALL(Login, kAppId, "player1", "player1", "4321").status, 200);

  EXPECT_EQ(CALL(RecoverToken, kAppId, "", "5511").status, 200);
  EXPECT_EQ(LastRequest().body,
            R"({"appId":"demo","deviceId":"device-1","email":"","phone":"5511",)"
            R"("unsupportedIdentifier":false})");
  // A refused recovery is read from the field code, whereas a refused sign-in is read from the
  // field error.
  EXPECT_EQ(
      Json::Read<Client::RecoverErrorObject>(CALL(RecoverToken, kAppId, "x@y.z", "").error).code,
      "NOT_FOUND");

  // In this shorter form the fifth text after the app id is the email, while in the long form
  // above it is the nickname. Fields without an argument are still sent, as empty strings.
  CALL(RegisterPlayer, kAppId, "u", "p", "r", "n", "e@f.g");
  EXPECT_EQ(
      LastRequest().body,
      R"({"username":"u","password":"p","ref":"r","playername":"n","nickname":"","email":"e@f.g",)"
      R"("gender":"","birthdate":"","phone":"","organization":"","sector":"","duty":""})");
  EXPECT_EQ(Client::registerResponse()->username, "player1");
  TakeErrors();
}

TEST_F(AccountTest, SignsInThroughOutsideProviders) {
  // The answer names ana although "u" was sent: the account follows from the token, not from the
  // username.
  EXPECT_EQ(CALL(ExternalLogin, kAppId, "u", "outside-ana", "r").json,
            R"({"message":"OK","username":"ana","accessToken":"outside-ana",)"
            R"("expiration":"4102444800","refreshToken":"r","status":200})");
  EXPECT_EQ(LastRequest().body,
            R"({"appId":"demo","accessToken":"outside-ana","refreshToken":"r","username":"u"})");
  // Only the start is compared, so what follows the username in the record may change freely.
  EXPECT_THAT(CALL(SendProxyRequest<Client::TuteeData>, kAppId, "outside-ana", "r").json,
              testing::StartsWith(R"({"content":{"username":"ana",)"));
  EXPECT_EQ(LastRequest().body,
            R"({"appId":"demo","accessToken":"outside-ana","refreshToken":"r","expiration":""})");
  EXPECT_EQ(CALL(QueltRegisterPlayer, "u", "outside-ana").json,
            R"({"message":"OK","username":"ana","status":200})");
  EXPECT_EQ(LastRequest().body, R"({"username":"u","token":"outside-ana"})");

  // An unknown token is refused with 401. The error log names the operation and quotes the body of
  // the answer, and back() picks the newest entry.
  CALL(ExternalLogin, kAppId, "u", "stale", "refresh");
  EXPECT_EQ(TakeErrors().back(),
            R"([ExternalLogin] Error in Return Code: 401 -> Msg: {"error":"UNAUTHORIZED"})");
}

TEST_F(AccountTest, ATutorRegistersListsAndArchivesTutees) {
  std::vector<std::string> names;
  // The same student is registered twice with forceNew off. The second attempt gives an empty name
  // and adds nobody, so the list further down holds just tutee1.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Await(
        Client::RegisterTutee(app(), kAppId, kUser, "t@u.v", "Téo", 7, true, false, false, true,
                              [&](auto, const std::string& name, auto) { names.push_back(name); }));
  }
  EXPECT_THAT(names, testing::ElementsAre("tutee1", ""));
  EXPECT_EQ(
      LastRequest().body,
      R"({"appId":"demo","username":"ana","studentEmail":"t@u.v","studentName":"Téo",)"
      R"("sendMail":true,"reportTutor":false,"forceNew":false,"forceArchive":true,"profileId":7})");
  CALL(ArchiveTutee, kAppId, kUser, "tutee1", true);
  EXPECT_EQ(LastRequest().body,
            R"({"appId":"demo","tutor":"ana","username":"tutee1","archived":true})");
  CALL(GetTutorTutees, kAppId, kUser);
  EXPECT_EQ(Json::Write(*Client::getTutorTuteesResponse()),
            R"({"collection":[{"username":"tutee1","name":"Téo","archived":true}]})");
  TakeErrors();
}

TEST_F(AccountTest, ProfileDatesAreReadInLocalTime) {
  // "never" is no date and the birthdate is absent; both have to read as zero in every zone, not
  // fail.
  server.AddPlayer(kUser, R"({"dateCreated":"2025-01-01T01:30:00.000Z","lastUpdated":"never"})");
  CALL(GetPlayerInfo);
  const auto profile = Client::playerInfoResponse();
  // One moment, 01:30 UTC, in three zones: three hours back is 22:30 on the last day of 2024, and
  // five and a half hours ahead is 07:00 on the same day.
  const std::pair<const char*, DateTime::Parts> cases[] = {
      {"UTC", {2025, 1, 1, 1, 30}},
      {"America/Sao_Paulo", {2024, 12, 31, 22, 30}},
      {"Asia/Kolkata", {2025, 1, 1, 7, 0}}};
  for (const auto& [zone, local] : cases) {
    // The profile was fetched once, before the loop, so the zone must be applied when a date is
    // read and not when the answer arrives.
    clock().zone = zone;
    EXPECT_EQ(profile->dateCreatedAsDateTime(), DateTime::From(local)) << zone;
    EXPECT_TRUE(profile->birthdateAsDateTime().isZero() &&
                profile->lastUpdatedAsDateTime().isZero());
  }
}

TEST_F(AccountTest, UpdatesTheProfileAndThePushToken) {
  // The phone number goes out in three parts here, whereas RegisterPlayer sends it as one text.
  CALL(UpdatePlayerInfo, "u", "p", "r", "name", "nick", "g", "55", "11", "9", "b", "e", "o", "s",
       "d");
  EXPECT_EQ(
      LastRequest().body,
      R"({"username":"u","password":"p","ref":"r","playername":"name","nickname":"nick","email":"e",)"
      R"("gender":"g","birthdate":"b","countryCode":"55","areaCode":"11","userNumber":"9",)"
      R"("organization":"o","sector":"s","duty":"d"})");
  CALL(UpdatePlayerInfo, "Ana", "a@b.c");
  CALL(GetPlayerInfo);
  const auto profile = Client::playerInfoResponse();
  // The short update carries only name and email. "nick" is left from the long update, which shows
  // that fields not passed keep their value.
  EXPECT_EQ(profile->playername + ' ' + profile->email + ' ' + profile->nickname, "Ana a@b.c nick");

  // Only the token is passed; the client itself adds the app id, the platform and the player.
  CALL(PostPushToken, "push-1");
  EXPECT_EQ(LastRequest().body,
            R"({"iid":"push-1","appId":"demo","platform":"LinuxPlayer","username":"ana"})");
}

}  // namespace
}  // namespace VostDigital::TavioStudio
