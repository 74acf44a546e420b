// The real player, killed, handed damaged files and a full disk, against the development server on
// the sample, on a screen of its own.
//
// CI kills it twice and does one of the three damages to one file in forty, chosen at random;
// TAVIO_KILLS=N kills it N times, and TAVIO_FULL_SWEEP=1 does each damage to every file.

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include <QProcess>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/mount.h>
#include <unistd.h>

#include "devserver/dev_server.h"
#include "program/own_display.h"
#include "support/device/temporary_folder.h"

namespace VostDigital {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

constexpr const char* kHome = "OnSceneLoaded: templates/home";
constexpr const char* kWelcome = "OnSceneLoaded: Welcome";
// Logged as the missing-contents dialog opens.
constexpr const char* kMissingContents =
    "Ignoring request to load page because one or more contents are missing.";
// Logged before a download's size is offered to the learner.
constexpr const char* kDownloadOffer = "TOTAL BYTES TO DOWNLOAD";

std::size_t Count(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

// Its folders and files, without the socket of a player that is running.
void CopyFolder(const fs::path& from, const fs::path& to) {
  for (const auto& entry : fs::directory_iterator(to)) fs::remove_all(entry.path());
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    const fs::path target = to / entry.path().lexically_relative(from);
    if (entry.is_directory()) fs::create_directories(target);
    if (entry.is_regular_file()) fs::copy_file(entry.path(), target);
  }
}

// The player's own files below `folder`, relative to it.
std::vector<std::string> OwnFiles(const fs::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string relative = entry.path().lexically_relative(folder);
    if (entry.is_regular_file() && !relative.starts_with("tavio-cache")) files.push_back(relative);
  }
  std::ranges::sort(files);
  return files;
}

class RoughLifeTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display.started()) << "Xvfb did not start";
    server.LoadFolder(fs::path(TAVIO_SAMPLE) / "content");
  }

  void TearDown() override {
    if (player.state() != QProcess::NotRunning) Kill();
  }

  void Start(const std::string& folder) {
    output.clear();
    player.setProcessEnvironment(display.environment());
    player.setProcessChannelMode(QProcess::MergedChannels);
    player.start(TAVIO_PLAYER, {"--host", server.address().c_str(), "--app", "demo", "--language",
                                "en_US", "--size", "412x892", "--data-dir", folder.c_str(),
                                "--packed-dir", TAVIO_SAMPLE "/packed"});
    ASSERT_TRUE(player.waitForStarted(60'000));
  }
  void Kill() {
    ::kill(static_cast<pid_t>(player.processId()), SIGKILL);
    player.waitForFinished(60'000);
  }
  void Stop() {
    player.terminate();
    if (!player.waitForFinished(60'000)) {
      ADD_FAILURE() << "SIGTERM did not end the player within a minute:\n" << output;
      return Kill();
    }
    EXPECT_EQ(player.exitCode(), 0) << output;
  }

  // What comes of it shows in what the player does next.
  void xdotool(const QStringList& arguments) const { display.Xdo(arguments); }

  // Reads what the player writes until `done` holds or the time is up, and signs in with the key
  // whenever "Welcome" has been shown.
  bool Drive(const std::function<bool()>& done, Clock::duration limit) {
    const auto end = Clock::now() + limit;
    std::size_t welcomes = 0;
    auto nextTry = Clock::now();
    while (!done()) {
      if (Clock::now() > end || player.state() == QProcess::NotRunning) return false;
      if (player.waitForReadyRead(100)) output += player.readAll().toStdString();
      if (Count(output, kWelcome) > welcomes ||
          (welcomes > 0 && Clock::now() > nextTry && Count(output, "Login response: 200") == 0)) {
        welcomes = std::max<std::size_t>(Count(output, kWelcome), 1);
        nextTry = Clock::now() + std::chrono::seconds(3);
        xdotool({"mousemove", "205", "450", "click", "1"});
        xdotool({"key", "ctrl+a", "BackSpace"});
        xdotool({"type", "ana"});
        xdotool({"key", "Return"});
      }
    }
    return true;
  }
  bool ReachHome() {
    return Drive([this] { return output.find(kHome) != std::string::npos; },
                 std::chrono::seconds(90));
  }

  std::string Damaged(const std::string& bytes, int way) {
    switch (way) {
      case 0:
        return {};
      case 1:
        return bytes.substr(0, bytes.size() / 2);
      default: {
        std::string noise(std::max<std::size_t>(bytes.size(), 64), '\0');
        for (char& c : noise) c = static_cast<char>(random());
        return noise;
      }
    }
  }

  TemporaryFolder data, runtime;
  OwnDisplay display{runtime.path()};
  QProcess player;
  Dev::DevServer server;
  std::string output;
  std::mt19937 random{std::random_device()()};
};

TEST_F(RoughLifeTest, StartsWellAfterASigkillAtAnyMoment) {
  const char* asked = std::getenv("TAVIO_KILLS");
  const int kills = asked ? std::atoi(asked) : 2;
  const unsigned seed = std::random_device()();
  random.seed(seed);
  SCOPED_TRACE("seed " + std::to_string(seed));
  for (int kill = 0; kill < kills; ++kill) {
    // Now and then the learner has deleted the downloads, so that the kill may come during one.
    if (random() % 3 == 0) {
      for (const std::string& file : OwnFiles(data.path())) {
        if (file.starts_with("fileserver/") || file.ends_with("nodesDownloadFinished.json"))
          fs::remove(fs::path(data.path()) / file);
      }
    }
    const auto moment = milliseconds(std::uniform_int_distribution<int>(0, 8000)(random));
    Start(data.path());
    Drive([] { return false; }, moment);
    Kill();
    const auto scene = output.rfind("OnSceneLoaded: ");
    std::cout << "Kill " << kill + 1 << " at " << moment.count() << " ms, "
              << (scene == std::string::npos ? "before the first scene"
                                             : "in " + output.substr(scene + 15, 20))
              << "\n";
    Start(data.path());
    ASSERT_TRUE(ReachHome()) << "after a kill " << moment.count() << " ms into start " << kill + 1
                             << ":\n"
                             << output;
    Kill();
  }
  for (const std::string& file : OwnFiles(data.path())) {
    EXPECT_FALSE(file.ends_with(".damaged")) << file;
    if (!file.ends_with(".json")) continue;
    std::ifstream stream(fs::path(data.path()) / file);
    EXPECT_FALSE(nlohmann::json::parse(stream, nullptr, false).is_discarded()) << file;
  }
}

TEST_F(RoughLifeTest, ReachesHomeOnlineWhateverIsDoneToOneOfItsFiles) {
  Start(data.path());
  ASSERT_TRUE(ReachHome()) << output;
  Stop();
  const TemporaryFolder pristine;
  CopyFolder(data.path(), pristine.path());
  const bool full = std::getenv("TAVIO_FULL_SWEEP") != nullptr;

  const std::vector<std::string> files = OwnFiles(pristine.path());
  ASSERT_GT(files.size(), 10U);
  int tried = 0;
  for (const std::string& file : files) {
    for (int way = 0; way < 3; ++way) {
      if (!full && random() % 40 != 0) continue;
      ++tried;
      constexpr std::array kWays{"emptied", "cut short", "noise"};
      SCOPED_TRACE(file + " " + kWays[way]);
      CopyFolder(pristine.path(), data.path());
      data.Put(file, Damaged(pristine.Get(file), way));
      Start(data.path());
      EXPECT_TRUE(ReachHome()) << output;
      Stop();
    }
  }
  std::cout << "Damaged " << tried << " times over " << files.size() << " files.\n";
}

TEST_F(RoughLifeTest, AFullDiskDuringADownloadEndsInTheMissingContentsDialog) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can mount the small disk.";
  Start(data.path());
  ASSERT_TRUE(ReachHome()) << output;
  Stop();

  const TemporaryFolder disk;
  ASSERT_EQ(mount("tavio-full", disk.path().c_str(), "tmpfs", 0, "size=16m"), 0)
      << std::strerror(errno);
  const std::unique_ptr<const char, void (*)(const char*)> unmount(
      disk.path().c_str(), [](const char* path) { umount2(path, MNT_DETACH); });
  CopyFolder(data.path(), disk.path());
  // As if the learner had deleted the downloads, on a disk that then filled up.
  fs::remove_all(fs::path(disk.path()) / "fileserver");
  for (const std::string& file : OwnFiles(disk.path())) {
    if (file.ends_with("nodesDownloadFinished.json")) fs::remove(fs::path(disk.path()) / file);
  }
  {
    std::ofstream filler(fs::path(disk.path()) / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size())) {
    }
  }

  Start(disk.path());
  xdotool({"search", "--sync", "--onlyvisible", "--pid", QString::number(player.processId()),
           "windowfocus", "--sync"});
  // The data loader's download fails. Opening the home page then offers that branch again; the
  // learner takes the offer with Enter, and that download fails as well.
  std::size_t offersTaken = 0;
  const auto dialogShown = [&](std::size_t times) {
    return [&, times] {
      if (Count(output, kDownloadOffer) > offersTaken + 1) {
        ++offersTaken;
        xdotool({"key", "Return"});
      }
      return Count(output, kMissingContents) >= times;
    };
  };
  ASSERT_TRUE(Drive(dialogShown(1), std::chrono::seconds(90))) << output;
  EXPECT_THAT(output, testing::Not(testing::HasSubstr(kHome)));
  // The dialog answers: Enter is its first button, which tries again.
  xdotool({"key", "Return"});
  EXPECT_TRUE(Drive(dialogShown(2), std::chrono::seconds(60))) << output;
  Stop();
}

}  // namespace
}  // namespace VostDigital
