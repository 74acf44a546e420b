// The real player against a server that takes the posts of unsent progress and never answers them.
// The learner reaches the home page all the same, and the progress is kept until a post of it is
// answered.

#include <chrono>
#include <filesystem>

#include <QProcess>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "devserver/dev_server.h"
#include "program/own_display.h"
#include "program/process_output.h"
#include "program/sample_files.h"
#include "support/device/temporary_folder.h"

namespace VostDigital {
namespace {

using Clock = std::chrono::steady_clock;
using testing::HasSubstr;

constexpr const char* kProgressFile = "apps/DE/DEMO/players/AN/ANA/playerProgressOnNodes.json";
// A visit that no post has confirmed.
constexpr const char* kUnsentVisit =
    R"({"lastProgNodeData":"0001-01-01T00:00:00.000Z","collection":[{"appId":"demo",)"
    R"("username":"ana","pageNodeId":777,"localDate":"2025-03-04T12:00:00.000Z","dirty":true}]})";

class SilentServerTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display.started()) << "Xvfb did not start";
    server.LoadFolder(std::filesystem::path(TAVIO_SAMPLE) / "content");
  }
  void TearDown() override {
    if (player.state() == QProcess::NotRunning) return;
    player.kill();
    player.waitForFinished(60'000);
  }

  // Starts the player and signs in as the key field appears. The time it took to reach the home
  // page, or none.
  std::optional<Clock::duration> ReachHome() {
    output.clear();
    player.setProcessEnvironment(display.environment());
    player.setProcessChannelMode(QProcess::MergedChannels);
    const auto start = Clock::now();
    player.start(TAVIO_PLAYER, {"--host", server.address().c_str(), "--app", "demo", "--language",
                                "en_US", "--size", "412x892", "--data-dir", data.path().c_str(),
                                "--packed-dir", kPackedSample});
    bool signedIn = false;
    while (output.find(kHome) == std::string::npos) {
      if (Clock::now() - start > std::chrono::seconds(240)) return std::nullopt;
      if (player.waitForReadyRead(100)) output += player.readAll().toStdString();
      if (!signedIn && output.find("OnSceneLoaded: Welcome") != std::string::npos) {
        signedIn = true;
        display.Xdo({"sleep", "1", "mousemove", "205", "410", "click", "1"});
        display.Xdo({"type", "ana"});
        display.Xdo({"key", "Return"});
      }
    }
    return Clock::now() - start;
  }

  // Whether the player's file holds the visit as unsent, or as sent.
  std::optional<bool> IsVisitUnsent() const {
    const auto held = nlohmann::json::parse(data.Get(kProgressFile));
    for (const auto& item : held.at("collection")) {
      if (item.at("pageNodeId") == 777) return item.at("dirty").get<bool>();
    }
    return std::nullopt;
  }

  void Stop() {
    player.terminate();
    ASSERT_TRUE(player.waitForFinished(90'000)) << output;
    EXPECT_EQ(player.exitCode(), 0) << output;
  }

  TemporaryFolder data, runtime;
  OwnDisplay display{runtime.path()};
  QProcess player;
  Dev::DevServer server;
  std::string output;
};

TEST_F(SilentServerTest, TheLearnerReachesHomeAndTheProgressWaitsForAnAnswer) {
  ASSERT_TRUE(ReachHome()) << output;
  ASSERT_NO_FATAL_FAILURE(Stop());
  const auto quick = ReachHome();
  ASSERT_TRUE(quick) << output;
  ASSERT_NO_FATAL_FAILURE(Stop());

  data.Put(kProgressFile, kUnsentVisit);
  server.Stall({.piece = "POST /tavio/player/progress", .times = Dev::Match::kAlways},
               Dev::When::AfterActing);
  const auto held = ReachHome();
  ASSERT_TRUE(held) << output;
  std::cout << "Home after " << std::chrono::duration<double>(*quick).count()
            << " s with a server that answers, and after "
            << std::chrono::duration<double>(*held).count()
            << " s with one that never answers the post.\n";
  EXPECT_LT(*held, std::chrono::seconds(90));
  EXPECT_THAT(server.Get("players/ana/progressOnNodes.json"), HasSubstr(R"("pageNodeId":777)"));
  ASSERT_NO_FATAL_FAILURE(Stop());
  EXPECT_EQ(IsVisitUnsent(), true);

  server.ClearFaults();
  ASSERT_TRUE(ReachHome()) << output;
  ASSERT_NO_FATAL_FAILURE(Stop());
  EXPECT_EQ(IsVisitUnsent(), false);
}

}  // namespace
}  // namespace VostDigital
