#pragma once

#include <chrono>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/messages.h"

namespace VostDigital::Dev {

// Chooses requests by a piece of their line, such as "POST /tavio/player/v2/prefs" or "/login".
// An empty piece fits every request, so {.skip = n} is request number n + 1 from now on.
struct Match {
  static constexpr int kAlways = std::numeric_limits<int>::max();

  std::string piece;
  int skip = 0;
  int times = 1;
};

// Whether a fault strikes before or after the server has done what the request asks.
enum class When { BeforeActing, AfterActing };

// A stand-in for the platform's server, on loopback. All that it serves and all that is posted to
// it are named documents, kept in memory; README.md lists them. It answers on threads of its own,
// and every operation here may be called while it does.
class DevServer {
 public:
  // Port 0 picks a free one. Throws std::system_error when the port cannot be had.
  explicit DevServer(int port = 0);
  ~DevServer();

  // "http://127.0.0.1:PORT"
  std::string address() const;

  // Takes every file below `folder` as a document. Throws on one that is unreadable or bad JSON.
  void LoadFolder(const std::filesystem::path& folder);
  // Replaces a document and moves its change stamp.
  void Put(const std::string& name, std::string content);
  // Empty when there is none.
  std::string Get(const std::string& name) const;
  // Adds an account whose key is its user name, unless it exists, and sets the JSON `fields` in it.
  void AddPlayer(const std::string& username, std::string_view fields = "{}");
  // The access token that a sign-in gives that player.
  static std::string TokenOf(std::string_view username);
  // Holds the server's clock at that moment. Change stamps still move with every change.
  void SetTime(std::chrono::system_clock::time_point now);

  // The requests whose line holds `piece`, in the order of their arrival.
  std::vector<Request> Received(std::string_view piece = {}) const;
  void ForgetReceived();

  // Faults. A request meets the oldest one that chooses it.
  //
  // Answers in the server's place, which does not act.
  void Answer(Match match, Reply reply);
  void Refuse(Match match, int status = 500, std::string body = {});
  // Acts, then sends `body` with status 200 in place of the answer.
  void Garble(Match match, std::string body = "<html>Sign in to this network</html>");
  // Closes the connection without an answer.
  void Cut(Match match, When when);
  // Acts, then closes the connection half way through the body of the answer.
  void Truncate(Match match);
  // Holds the request until Release.
  void Stall(Match match, When when = When::BeforeActing);
  void Release();
  // The requests being held whose client is still waiting.
  int stalledCount() const;
  // Drops the faults that have yet to strike, and releases.
  void ClearFaults();

  // While offline, every new connection is closed unread. The port stays taken.
  void setOnline(bool online);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace VostDigital::Dev
