#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devserver/dev_server.h"
#include "server/runtime_server_manager.h"
#include "support/state/state_test.h"

namespace VostDigital::TavioStudio {

// A player on a test device that talks, over real sockets, to a development server in this process.
// It starts with a FakeController for the app kAppId in kLanguage, and with kUser signed in.
//
// Requests take no stepped time: before each frame the test waits until each has been answered or
// is being held by server.Stall. The server's clock follows the test's.
class ServerTest : public StateTest {
 protected:
  static constexpr const char* kAppId = "demo";
  static constexpr const char* kLanguage = "en_US";
  static constexpr const char* kUser = "ana";

  ServerTest();
  ~ServerTest() override;

  // Ends the player and starts it again over the same folders, with a new controller and kUser
  // signed in. The server keeps what it holds and its faults.
  void Restart();
  // Makes that user the current one without a request, with an account if there is none yet.
  void SignIn(const std::string& username);

  // Runs frames until the routine has ended. The test fails if that takes a minute of stepped time.
  void Await(const RoutineHandle& routine);
  // Returns once each request under way has been answered or is held. No frame runs.
  void LetRequestsArrive();
  // The bodies of the requests whose line holds `piece`, oldest first.
  std::vector<std::string> BodiesSentTo(std::string_view piece);

  void BeforeFrame() override;

  Dev::DevServer server;

 private:
  void Connect();
  void FollowClock();
};

}  // namespace VostDigital::TavioStudio
