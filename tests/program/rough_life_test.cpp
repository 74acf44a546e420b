// The real player, killed, handed damaged files and a full disk, against the development server on
// the sample, on a screen of its own.
//
// CI kills it twice and does one in forty of the three damages to each file, others each day;
// TAVIO_KILLS=N kills it N times, and TAVIO_FULL_SWEEP=1 does each damage to every file.

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include <QProcess>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/mount.h>
#include <unistd.h>

#include "devserver/dev_server.h"
#include "program/own_display.h"
#include "program/process_output.h"
#include "program/sample_files.h"
#include "program/saved_work.h"
#include "support/device/temporary_folder.h"
#include "support/sweep_share.h"

namespace VostDigital {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// A debug build logs the scenes that it loads, a release build does not.
constexpr const char* kScene = "OnSceneLoaded: ";
constexpr const char* kWelcome = "OnSceneLoaded: Welcome";
constexpr const char* kSignedIn = "Current username: ";
// Logged as the dialog that offers to try a download again opens.
constexpr const char* kDownloadStopped = "The download ended with ";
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

// The files of the downloads below `folder`, and the record of the finished ones.
void ForgetDownloads(const fs::path& folder) {
  for (const std::string& file : OwnFiles(folder)) {
    if (file.starts_with("fileserver/") || file.ends_with("nodesDownloadFinished.json"))
      fs::remove(folder / file);
  }
}

class RoughLifeTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display.started()) << "Xvfb did not start";
    server.LoadFolder(fs::path(TAVIO_SAMPLE) / "content");
    nodes = ReadSampleFile("nodes.json");
    const nlohmann::ordered_json pages = ReadSampleFile("content/en_US/pages.json");
    for (const nlohmann::ordered_json& page : pages.at("collection")) {
      if (page.at("pageNode").at("id") == nodes.at("home"))
        homeOpened = "LoadPage: " + std::to_string(page.at("id").get<std::uint64_t>());
    }
  }

  void TearDown() override {
    if (player.state() != QProcess::NotRunning) Kill();
  }

  void Start(const std::string& folder) {
    output.clear();
    signInDueFrom = 0;
    // Time for a sign-in record of the last run to take the learner on by itself.
    nextSignIn = Clock::now() + std::chrono::seconds(5);
    player.setProcessEnvironment(display.environment());
    player.setProcessChannelMode(QProcess::MergedChannels);
    // TAVIO_PLAYER names another build of it, such as the release one.
    const char* program = std::getenv("TAVIO_PLAYER");
    player.start(
        program ? program : TAVIO_PLAYER,
        {"--host-hooks", "--host", server.address().c_str(), "--app", "demo", "--language", "en_US",
         "--size", "412x892", "--data-dir", folder.c_str(), "--packed-dir", kPackedSample});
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
  // while a sign-in is due.
  bool Drive(const std::function<bool()>& done, Clock::duration limit) {
    const auto end = Clock::now() + limit;
    while (!done()) {
      if (Clock::now() > end || player.state() == QProcess::NotRunning) return false;
      if (player.waitForReadyRead(100)) output += player.readAll().toStdString();
      if (SignInDue() && Clock::now() > nextSignIn) {
        nextSignIn = Clock::now() + std::chrono::seconds(3);
        xdotool({"mousemove", "205", "410", "click", "1"});
        xdotool({"key", "ctrl+a", "BackSpace"});
        xdotool({"type", "ana"});
        xdotool({"key", "Return"});
      }
    }
    return true;
  }
  // From the last "Welcome" on until the player names its user; in a release build, which has not
  // logged it, from the start and from the test's own sign-out on.
  bool SignInDue() const {
    const bool logsScenes = output.find(kScene) != std::string::npos;
    const std::size_t due = logsScenes ? output.rfind(kWelcome) : signInDueFrom;
    const std::size_t signedIn = output.rfind(kSignedIn);
    return due != std::string::npos && (signedIn == std::string::npos || signedIn < due);
  }
  void SignOut() {
    signInDueFrom = output.size();
    nextSignIn = Clock::now() + std::chrono::seconds(2);
    xdotool({"mousemove", "379", "32", "click", "1"});
  }
  bool ReachHome() {
    return Drive(
        [this] {
          const bool logsScenes = output.find(kScene) != std::string::npos;
          return output.find(logsScenes ? kHome : homeOpened) != std::string::npos;
        },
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
  std::size_t signInDueFrom = 0;
  Clock::time_point nextSignIn;
  std::mt19937 random{std::random_device()()};
  // How many kills `variable` asks for; 2, as CI runs them, without it.
  static int KillsAsked(const char* variable) {
    const char* asked = std::getenv(variable);
    return asked ? std::atoi(asked) : 2;
  }
  // Seeds the moments of the kills afresh, and says with what, so that a failure can be retraced.
  std::string SeedTheKills() {
    const unsigned seed = std::random_device()();
    random.seed(seed);
    return "seed " + std::to_string(seed);
  }

  // A step of the learner's, at its second after the home page opened, taken once `ready` holds.
  struct Step {
    double second;
    std::function<void()> act;
    std::function<bool()> ready = [] { return true; };
  };

  // The learner's first 75 s on the home page: a branch download taken from a link, a visit and a
  // favourite that post 60 s later, a finished quiz, a message that posts 1 s later, and a
  // sign-out with the sign-in that follows it. The message names the kill that it comes before.
  std::vector<Step> MinuteAfterHome(const int& kill) {
    const auto open = [this](const char* page) {
      return [this, line = "LoadPageByNodeFromServer " +
                           std::to_string(nodes.at(page).get<std::uint64_t>()) +
                           "\n"] { player.write(line.c_str()); };
    };
    const auto click = [this](int x, int y) {
      return [this, x, y] {
        xdotool({"mousemove", QString::number(x), QString::number(y), "click", "1"});
      };
    };
    const auto write = [this, &kill] {
      xdotool({"mousemove", "205", "167", "click", "1"});
      xdotool({"type", QString("Note %1 of the late kills").arg(kill + 1)});
      xdotool({"key", "Return"});
    };
    // The download offer takes a moment to come up, and the steps after it wait for it.
    const auto offered = [this] {
      if (!offerShown && Count(output, kDownloadOffer) > offersBefore) offerShown = Clock::now();
      return offerShown && Clock::now() > *offerShown + milliseconds(1500);
    };
    const auto follow = [this, click] {
      offersBefore = Count(output, kDownloadOffer);
      offerShown.reset();
      click(205, 432)();  // the unit "The sky", whose files are not here
    };
    // Where the controls are at 412x892.
    return {
        {0.5, follow},
        {2, click(205, 460), offered},  // takes the download offer
        {9, open("sun_path")},
        {12, click(40, 334)},  // its favourite
        {15, open("sky_quiz")},
        {18, click(205, 852)},  // starts
        {20, click(150, 164)},
        {22, click(305, 852)},
        {24, click(305, 852)},
        {26, click(150, 276)},
        {28, click(305, 852)},
        {30, click(205, 460)},  // confirms the finish
        {34, open("messenger")},
        {37, write},
        {42, open("blue_sky")},
        {66, open("home")},
        {70, [this] { SignOut(); }},
    };
  }

  // Takes the steps in their turn until `moment` s after `home`, and says how many it took.
  std::size_t WalkUntil(const std::vector<Step>& steps, Clock::time_point home, double moment) {
    std::size_t taken = 0;
    Drive(
        [&] {
          const double now = std::chrono::duration<double>(Clock::now() - home).count();
          if (now >= moment) return true;
          if (taken < steps.size() && now >= steps[taken].second && steps[taken].ready())
            steps[taken++].act();
          return false;
        },
        std::chrono::seconds(120));
    return taken;
  }

  // The line of a release build that stands for its home page.
  std::string homeOpened;
  nlohmann::ordered_json nodes;
  // The number of download offers before the walk's, and when its own came up.
  std::size_t offersBefore = 0;
  std::optional<Clock::time_point> offerShown;
};

TEST_F(RoughLifeTest, StartsWellAfterASigkillAtAnyMoment) {
  const int kills = KillsAsked("TAVIO_KILLS");
  SCOPED_TRACE(SeedTheKills());
  for (int kill = 0; kill < kills; ++kill) {
    // Now and then the learner has deleted the downloads, so that the kill may come during one.
    if (random() % 3 == 0) ForgetDownloads(data.path());
    const auto moment = milliseconds(std::uniform_int_distribution<int>(0, 8000)(random));
    ASSERT_NO_FATAL_FAILURE(Start(data.path()));
    Drive([] { return false; }, moment);
    Kill();
    const auto scene = output.rfind("OnSceneLoaded: ");
    std::cout << "Kill " << kill + 1 << " at " << moment.count() << " ms, "
              << (scene == std::string::npos ? "before the first scene"
                                             : "in " + output.substr(scene + 15, 20))
              << "\n";
    ASSERT_NO_FATAL_FAILURE(Start(data.path()));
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

// Kills the player at a moment of the learner's minute after home, and starts it again: what it had
// saved reaches the server.
TEST_F(RoughLifeTest, KeepsWhatItSavedThroughASigkillInTheMinuteAfterHome) {
  const int kills = KillsAsked("TAVIO_LATE_KILLS");
  SCOPED_TRACE(SeedTheKills());
  int kill = 0;
  const std::vector<Step> steps = MinuteAfterHome(kill);

  std::size_t checked = 0, unsent = 0;
  for (; kill < kills; ++kill) {
    // The learner has deleted the downloads, so that the unit's download is offered again.
    ForgetDownloads(data.path());
    ASSERT_NO_FATAL_FAILURE(Start(data.path()));
    ASSERT_TRUE(ReachHome()) << "before kill " << kill + 1 << ":\n" << output;
    const auto home = Clock::now();
    const double moment = std::uniform_real_distribution<double>(0, 75)(random);
    const std::size_t taken = WalkUntil(steps, home, moment);
    Kill();
    const SavedWork saved = SavedWork::Read(data.path());
    std::cout
        << fmt::format(
               "Kill {} at {:.1f} s after home, after {} steps, with {} records saved, {} unsent\n",
               kill + 1, moment, taken, saved.size(), saved.unsent())
        << std::flush;

    ASSERT_NO_FATAL_FAILURE(Start(data.path()));
    ASSERT_TRUE(ReachHome()) << "after kill " << kill + 1 << " at " << moment << " s:\n" << output;
    std::vector<std::string> missing;
    Drive(
        [&] {
          missing = saved.MissingOn(server);
          return missing.empty();
        },
        std::chrono::seconds(30));
    EXPECT_THAT(missing, testing::IsEmpty())
        << "after kill " << kill + 1 << " at " << moment << " s:\n"
        << output;
    checked += saved.size();
    unsent += saved.unsent();
    Stop();
  }
  std::cout << "Checked " << checked << " saved records, " << unsent << " of them unsent, over "
            << kills << " kills.\n";
}

TEST_F(RoughLifeTest, ReachesHomeOnlineWhateverIsDoneToOneOfItsFiles) {
  ASSERT_NO_FATAL_FAILURE(Start(data.path()));
  ASSERT_TRUE(ReachHome()) << output;
  Stop();
  const TemporaryFolder pristine;
  CopyFolder(data.path(), pristine.path());

  constexpr std::array kWays{"emptied", "cut short", "noise"};
  const std::vector<std::string> files = OwnFiles(pristine.path());
  ASSERT_GT(files.size(), 10U);
  const std::size_t damages = files.size() * kWays.size();
  const std::vector<std::size_t> cases = SweepCases(damages, damages / 40);
  for (const std::size_t damage : cases) {
    const std::string& file = files[damage / kWays.size()];
    const auto way = static_cast<int>(damage % kWays.size());
    SCOPED_TRACE(file + " " + kWays[way]);
    CopyFolder(pristine.path(), data.path());
    data.Put(file, Damaged(pristine.Get(file), way));
    ASSERT_NO_FATAL_FAILURE(Start(data.path()));
    EXPECT_TRUE(ReachHome()) << output;
    Stop();
    if (FullSweep()) std::cout << file << " " << kWays[way] << ": started\n" << std::flush;
  }
  std::cout << "Damaged " << cases.size() << " times over " << files.size() << " files.\n";
}

TEST_F(RoughLifeTest, AFullDiskDuringADownloadEndsInADialogThatTriesAgain) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can mount the small disk.";
  ASSERT_NO_FATAL_FAILURE(Start(data.path()));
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

  ASSERT_NO_FATAL_FAILURE(Start(disk.path()));
  xdotool({"search", "--sync", "--onlyvisible", "--pid", QString::number(player.processId()),
           "windowfocus", "--sync"});
  // The data loader's download fails, and the dialog that says so holds the home page back. Were a
  // page to offer its branch, the learner would take the offer with Enter.
  std::size_t offersTaken = 0;
  const auto dialogShown = [&](std::size_t times) {
    return [&, times] {
      if (Count(output, kDownloadOffer) > offersTaken + 1) {
        ++offersTaken;
        xdotool({"key", "Return"});
      }
      return Count(output, kDownloadStopped) >= times;
    };
  };
  ASSERT_TRUE(Drive(dialogShown(1), std::chrono::seconds(90))) << output;
  EXPECT_THAT(output, testing::Not(testing::HasSubstr(kHome)));
  // Enter is the dialog's first button, which tries again, and that download fails as well.
  xdotool({"key", "Return"});
  EXPECT_TRUE(Drive(dialogShown(2), std::chrono::seconds(60))) << output;
  Stop();
}

}  // namespace
}  // namespace VostDigital
