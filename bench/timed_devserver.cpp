// The development server, as tavio-devserver serves it, which also writes when each request came,
// so that bench/run.py can see on the server's side the waits of a road that the player does not
// log. It prints its address as one line, then one line "SECONDS VERB PATH" for each request in
// the order of their arrival, SECONDS on the steady clock (CLOCK_MONOTONIC, as Python's
// time.monotonic()). It serves until it is stopped.

#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

#include <fmt/format.h>

#include "devserver/dev_server.h"

namespace {

// The server keeps what it receives, but calls nobody back; a millisecond between looks is finer
// than any wait that is timed with it.
constexpr auto kLookEvery = std::chrono::milliseconds(1);

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: timed_devserver CONTENT\n");
    return 2;
  }
  try {
    VostDigital::Dev::DevServer server;
    server.LoadFolder(argv[1]);
    fmt::print("{}\n", server.address());
    std::fflush(stdout);
    for (std::size_t written = 0;; std::this_thread::sleep_for(kLookEvery)) {
      const auto received = server.Received();
      const double seen = Now();
      for (; written < received.size(); ++written) {
        fmt::print("{:.6f} {}\n", seen, received[written].line());
      }
      std::fflush(stdout);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "timed_devserver: {}\n", error.what());
    return 1;
  }
}
