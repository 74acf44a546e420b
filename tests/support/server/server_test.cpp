/*
 * Puts a player and a development server side by side. The constructor stores the app's data and
 * turns on real HTTP before it connects; Restart only connects again. Before a frame the server
 * gets the test's time first, so requests answered during the wait see it.
 */
#include "support/server/server_test.h"

namespace VostDigital::TavioStudio {

ServerTest::ServerTest() {
  FollowClock();
  server.Put(
      "appData.json",
      fmt::format(R"({{"id":"{}","name":"Demo","defaultLangCode":"{}","langs":[)"
                  R"({{"code":"en_US","name":"English"}},{{"code":"pt_BR","name":"Português"}}]}})",
                  kAppId, kLanguage));
  UseRealHttp();
  // That wait would never end for a request that the server holds.
  waitsForNetwork = false;
  Connect();
}

// The members go before the base class does, so the player has to end here, while the server still
// exists.
ServerTest::~ServerTest() { EndRuntime(); }

void ServerTest::Restart() {
  StateTest::Restart();
  Connect();
}

void ServerTest::Connect() {
  RuntimeServerManager::setCustomServerHost(server.address());
  SignIn(kUser);
}

void ServerTest::SignIn(const std::string& username) {
  server.AddPlayer(username);
  AppState::Current().currentUsername = username;
  // The token is worked out the way the server does it, which saves the login request.
  RuntimeServerManager::SetCachedLoginResponse(std::make_shared<LoginResponseObject>(
      LoginResponseObject{.access_token = Dev::DevServer::TokenOf(username)}));
}

void ServerTest::Await(const RoutineHandle& routine) {
  EXPECT_TRUE(AdvanceUntil([&] { return !routine.isRunning(); })) << "The routine does not end.";
}

void ServerTest::LetRequestsArrive() {
  // A held request still counts as running.
  PumpUntil(
      [this] { return std::cmp_less_equal(http().real->runningCount(), server.stalledCount()); });
}

std::vector<std::string> ServerTest::BodiesSentTo(std::string_view piece) {
  LetRequestsArrive();
  std::vector<std::string> bodies;
  for (const Dev::Request& request : server.Received(piece)) bodies.push_back(request.body);
  return bodies;
}

void ServerTest::BeforeFrame() {
  StateTest::BeforeFrame();
  FollowClock();
  LetRequestsArrive();
}

void ServerTest::FollowClock() {
  // The duration's unit is one tick, so no precision is lost.
  const std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>> sinceEpoch(
      clock().UtcNow().ToUnixTime().ticks);
  server.SetTime(std::chrono::system_clock::time_point(sinceEpoch));
}

}  // namespace VostDigital::TavioStudio
