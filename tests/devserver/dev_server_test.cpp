/*
 * Drives a DevServer over real HTTP, in this process for most tests and as a separate program in
 * the last one. The fixture seeds a fresh server for each test; Ask folds status and body into one
 * string, and SignIn is a login sent through Ask. What the server answers and what it stores are
 * checked apart, the latter through HasActed or Get. That is how a refused request is told from
 * one that was carried out but whose answer was lost.
 */
#include "devserver/dev_server.h"

#include <fstream>
#include <future>
#include <thread>

#include <QProcess>
#include <QTemporaryDir>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

namespace VostDigital::Dev {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The path ends in the player whose data it is, which must agree with the token that Ask sends by
// default.
constexpr const char* kPrefs = "/tavio/player/v2/prefs/ana";
// Sent as dirty; the server answers with dirty false and a version, so the echoed record differs
// from this one.
constexpr const char* kPref = R"({"collection":[{"key":"k","value":"v","dirty":true}]})";

class DevServerTest : public testing::Test {
 protected:
  DevServerTest() {
    // The app id APP recurs in the paths and login bodies below; another id is answered with 404.
    server.Put("appData.json", R"({"id":"APP"})");
    // Team "class" has ana as its one member. Registrations by e-mail stay locked until a login
    // brings the code 42.
    server.Put("accounts.json", R"({"validationType":2,"smsCode":"42","teams":{"class":["ana"]}})");
    server.AddPlayer("ana", R"({"playername":"Ana","email":"ana@school.example"})");
  }

  // The status, a space and the body; "none" when no whole answer came. A body makes it a post.
  std::string Ask(const std::string& path, const std::string& body = {},
                  httplib::Headers headers = {{"Authorization", DevServer::TokenOf("ana")}}) {
    // A new client for each call, so no connection is carried over from one request to the next.
    httplib::Client client(server.address());
    // The body alone decides the method, so a post with an empty body cannot be sent from here.
    const auto result = body.empty() ? client.Get(path, headers)
                                     : client.Post(path, headers, body, "application/json");
    return result ? fmt::format("{} {}", result->status, result->body) : "none";
  }

  std::string SignIn(std::string_view name, std::string_view key, std::string_view smsCode = "") {
    // The values go in unescaped: a quote or backslash in a name or key would break the JSON.
    return Ask("/tavio/player/v3/login",
               fmt::format(R"({{"appId":"APP","username":"{}","password":"{}","smsCode":"{}"}})",
                           name, key, smsCode));
  }

  // The constructor does not seed this file, so any content means that a post was stored.
  bool HasActed() { return !server.Get("players/ana/preferences.json").empty(); }

  DevServer server;
};

TEST_F(DevServerTest, LearnerDataNeedsAValidToken) {
  EXPECT_THAT(Ask(kPrefs), StartsWith("200"));
  EXPECT_THAT(Ask(kPrefs, "", {}), StartsWith("401"));
  // A post this time, so that the next check can show it was turned away before anything was
  // written.
  EXPECT_THAT(Ask(kPrefs, kPref, {{"Authorization", "wrong"}}), StartsWith("401"));
  EXPECT_FALSE(HasActed());
  // With a player's name at its end this path needs a token; with the name left empty, as below,
  // it does not.
  EXPECT_THAT(Ask("/tavio/player/appstatsbylang/APP/en_US/ana", "", {}), StartsWith("401"));
  EXPECT_THAT(Ask("/tavio/player/appstatsbylang/APP/en_US/", "", {}), StartsWith("200"));
  EXPECT_THAT(Ask("/tavio/player/app/OTHER"), StartsWith("404"));
  EXPECT_THAT(Ask(kPrefs, "[not json"), StartsWith("400"));
}

TEST_F(DevServerTest, SignsInPlayersTeamsAndConfirmedRegistrations) {
  EXPECT_THAT(SignIn("ana", "ana"), StartsWith(R"(200 {"access_token":"token-of-ana")"));
  EXPECT_THAT(SignIn("ana", "wrong"), StartsWith("401"));
  EXPECT_THAT(SignIn("nobody", "nobody"), StartsWith("404"));
  // A team gets an empty token and the list of its members instead of a session of its own.
  EXPECT_THAT(SignIn("class", "class"),
              StartsWith(R"(200 {"access_token":"","team":[{"username":"ana","name":"Ana")"));

  const std::string path = "/tavio/player/v2/register/APP";
  // The two refused registrations come first: that the accepted one is still named player1 shows
  // that they used up no number.
  EXPECT_EQ(Ask(path, R"({"playername":"B","email":"b"})"), R"(400 {"error":"INVALID_EMAIL"})");
  EXPECT_EQ(Ask(path, R"({"playername":"B","email":"ana@school.example"})"),
            R"(400 {"error":"PLAYER_ALREADY_REGISTERED"})");
  EXPECT_EQ(Ask(path, R"({"playername":"B","email":"b@school.example"})"),
            R"(200 {"username":"player1","password":"player1","nickname":"","validationType":2})");
  EXPECT_EQ(SignIn("player1", "player1"), R"(403 {"error":"SMS_WAITING_CONFIRMATION"})");
  EXPECT_EQ(SignIn("player1", "player1", "7"), R"(403 {"error":"INVALID_SMS_CODE"})");
  // The right code confirms the account for good, so the login after this one needs no code.
  EXPECT_THAT(SignIn("player1", "player1", "42"), StartsWith("200"));
  EXPECT_THAT(SignIn("player1", "player1"), StartsWith("200"));

  const std::string device = R"({"playername":"D","ref":"device-7"})";
  // Registering the same ref again returns the same account rather than a second one.
  EXPECT_EQ(Ask(path, device), Ask(path, device));
  EXPECT_THAT(Ask("/dev/sign-in"), HasSubstr("vuvarazo://?token=outside-ana&"));
}

TEST_F(DevServerTest, StampsMoveWithEveryChangeAndRepeatedPostsDoubleNothing) {
  // A fixed clock far ahead makes the stamps predictable: the first change is stamped one
  // millisecond after it, at 00:00:00.001.
  server.SetTime(std::chrono::sys_days(std::chrono::year(2100) / 1 / 1));
  const std::string stats = "/tavio/player/appstatsbylang/APP/en_US/ana";
  EXPECT_THAT(Ask(stats), HasSubstr(R"("lastPlayerPrefs":"0001-01-01T00:00:00.000Z")"));
  Ask(kPrefs, kPref);
  const std::string held = R"(200 {"lastPlayerPrefs":"2100-01-01T00:00:00.001Z","collection":)"
                           R"([{"key":"k","value":"v","dirty":false,"version":1}]})";
  // The same post a second time: the version stays 1 and the stamp stays at .001, so a client may
  // repeat a post whose answer it missed.
  EXPECT_EQ(Ask(kPrefs, kPref), held);
  EXPECT_EQ(Ask(kPrefs), held);
  EXPECT_THAT(Ask(stats), HasSubstr(R"("lastPlayerPrefs":"2100-01-01T00:00:00.001Z")"));
  EXPECT_THAT(Ask("/tavio/player/appstatsbylang/APP/en_US/bruno"), Not(HasSubstr("2100")));
}

TEST_F(DevServerTest, ServesRangesOfFiles) {
  server.Put("files/CLIP.mp4", "0123456789");
  const std::string path = "/tavio/player/stream/CLIP";
  EXPECT_EQ(Ask(path, "", {}), "200 0123456789");
  // Both ends of a range count, so 2-4 yields three bytes; an open end runs to the last byte.
  EXPECT_EQ(Ask(path, "", {{"Range", "bytes=2-4"}}), "206 234");
  EXPECT_EQ(Ask(path, "", {{"Range", "bytes=7-"}}), "206 789");
  // The name must match whole, apart from the extension; a mere beginning of it finds nothing.
  EXPECT_THAT(Ask("/tavio/player/stream/CL"), StartsWith("404"));
}

TEST_F(DevServerTest, AFaultStrikesBeforeOrAfterItActs) {
  const struct {
    // Arms one fault for the requests that fit the match; acts tells whether the post must still
    // have changed the stored file.
    std::function<void(Match)> arm;
    const char* answer;
    bool acts;
  } cases[] = {
      {[&](Match match) { server.Refuse(match, 503, "busy"); }, "503 busy", false},
      {[&](Match match) { server.Garble(match, "junk"); }, "200 junk", true},
      {[&](Match match) { server.Cut(match, When::BeforeActing); }, "none", false},
      {[&](Match match) { server.Cut(match, When::AfterActing); }, "none", true},
      {[&](Match match) { server.Truncate(match); }, "none", true},
  };
  for (const auto& [arm, answer, acts] : cases) {
    // All cases share one server, so the file is put back to a known content that a stored post
    // would replace.
    server.Put("players/ana/preferences.json", "{}");
    // The ping has no "/prefs" in its path and does not count. The first get is the one skipped,
    // the post is struck, and the last get shows that a fault strikes once.
    arm({.piece = "/prefs", .skip = 1});
    EXPECT_THAT(Ask("/tavio/player/ping"), StartsWith("200"));
    EXPECT_THAT(Ask(kPrefs), StartsWith("200"));
    EXPECT_EQ(Ask(kPrefs, kPref), answer);
    EXPECT_EQ(server.Get("players/ana/preferences.json") != "{}", acts) << answer;
    EXPECT_THAT(Ask(kPrefs), StartsWith("200"));
  }
}

TEST_F(DevServerTest, HoldsARequestAndGoesOffline) {
  server.Stall({"POST"});
  auto held = std::async([&] { return Ask(kPrefs, kPref); });
  while (server.stalledCount() == 0) std::this_thread::yield();
  // By now the server holds the post. A get is still answered and nothing is stored yet, so a
  // stall holds a request before it acts.
  EXPECT_THAT(Ask(kPrefs), StartsWith("200"));
  EXPECT_FALSE(HasActed());
  server.Release();
  EXPECT_THAT(held.get(), StartsWith("200"));
  EXPECT_TRUE(HasActed());

  server.setOnline(false);
  EXPECT_EQ(Ask(kPrefs), "none");
  server.setOnline(true);
  EXPECT_THAT(Ask(kPrefs), StartsWith("200"));
}

TEST(DevServerProgram, ServesAFolderUntilItIsTerminated) {
  const QTemporaryDir folder;
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the program starts.
  std::ofstream(folder.filePath("appData.json").toStdString()) << R"({"id":"APP","name":"Birds"})";
  QProcess program;
  // Port 0 lets the system choose a free one; the program's first line of output then tells the
  // address.
  program.start(TAVIO_DEVSERVER, {"--content", folder.path(), "--port", "0"});
  ASSERT_TRUE(program.waitForReadyRead());
  const auto answer =
      httplib::Client(program.readLine().trimmed().toStdString()).Get("/tavio/player/app/APP");
  ASSERT_TRUE(answer);
  EXPECT_THAT(answer->body, HasSubstr("Birds"));
  // Asks the program to end rather than killing it: it must exit normally with code 0.
  program.terminate();
  ASSERT_TRUE(program.waitForFinished());
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);

  std::ofstream(folder.filePath("accounts.json").toStdString()) << "{";
  // Starts again with the same program and arguments, now on a folder with a broken file, which it
  // must name as it exits with 1.
  program.start();
  ASSERT_TRUE(program.waitForFinished());
  EXPECT_EQ(program.exitCode(), 1);
  EXPECT_THAT(program.readAllStandardError().toStdString(), HasSubstr("accounts.json"));
}

}  // namespace
}  // namespace VostDigital::Dev
