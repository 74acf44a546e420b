#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <span>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "devserver/dev_server.h"

namespace {

struct Options {
  std::string_view content, signInPage, neverAnswer;
  std::uint16_t port = 0;
};

std::optional<Options> ReadOptions(std::span<char*> arguments) {
  Options options;
  for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
    const std::string_view name = arguments[0], value = arguments[1];
    if (name == "--content") {
      options.content = value;
    } else if (name == "--sign-in-page") {
      options.signInPage = value;
    } else if (name == "--never-answer") {
      options.neverAnswer = value;
    } else if (name == "--port") {
      const char* end = value.data() + value.size();
      const auto result = std::from_chars(value.data(), end, options.port);
      if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (!arguments.empty() || options.content.empty()) return std::nullopt;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = ReadOptions(std::span(argv, argc).subspan(1));
  if (!options) {
    fmt::print(stderr,
               "usage: tavio-devserver --content DIR [--port N] [--sign-in-page ADDRESS]\n"
               "                      [--never-answer PIECE]\n");
    return 2;
  }

  // Blocked before any thread starts, so that they all leave these to sigwait.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  try {
    VostDigital::Dev::DevServer server(options->port);
    server.LoadFolder(options->content);
    if (!options->signInPage.empty()) {
      auto app = nlohmann::json::parse(server.Get("appData.json"));
      app["externalLoginUrl"] = options->signInPage;
      server.Put("appData.json", app.dump());
    }
    if (!options->neverAnswer.empty()) {
      server.Stall(
          {.piece = std::string(options->neverAnswer), .times = VostDigital::Dev::Match::kAlways},
          VostDigital::Dev::When::AfterActing);
    }
    fmt::print("{}\n", server.address());
    std::fflush(stdout);
    int ending = 0;
    sigwait(&endings, &ending);
  } catch (const std::exception& error) {
    fmt::print(stderr, "tavio-devserver: {}\n", error.what());
    return 1;
  }
}
