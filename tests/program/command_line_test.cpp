
/*
 * Runs the player as a child process on scenes written to a temporary folder, and judges it by its
 * output and its exit. Start passes the data and packed folders after a test's own arguments. The
 * tests then read until an awaited piece appears, or wait for the end, some of them after sending
 * SIGTERM or lines on standard input. The fixture gives each test new folders and a new process.
 */
#include <QProcess>

#include <gmock/gmock.h>

#include "program/process_output.h"
#include "support/device/temporary_folder.h"

namespace VostDigital {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class CommandLineTest : public testing::Test {
 protected:
  void Start(QStringList arguments) {
    // The player inherits this test's environment, so the variable must be set before the start.
    qputenv("XDG_RUNTIME_DIR", data.path().c_str());
    player.setProcessChannelMode(QProcess::MergedChannels);
    player.start(TAVIO_PLAYER, arguments << "--data-dir" << data.path().c_str() << "--packed-dir"
                                         << packed.path().c_str());
  }

  void WriteScene(const std::string& yaml) const { packed.Put("scenes/mine.yaml", yaml); }

  TemporaryFolder data, packed;
  QProcess player;
};

TEST_F(CommandLineTest, AnswersOrRefusesInOneLine) {
  WriteScene("- Canvas: {}\n  Imagine: {}");
  const std::tuple<QStringList, int, std::string> cases[] = {
      {{"--version"}, 0, "tavio-player 1."},
      {{"--sise"}, 1, "Unknown option 'sise'"},
      {{"--size", "big"}, 1, "--size wants a size"},
      {{"--download-mode", "all-visited"}, 1, "--download-mode wants one of default, live,"},
      {{"--scene", "Mine"}, 1, "mine.yaml:2: there is no component \"Imagine\""},
  };
  for (const auto& [arguments, status, line] : cases) {
    Start(arguments);
    // One process object serves every case, so a run must be over before the next can start.
    ASSERT_TRUE(player.waitForFinished(60'000));
    const QByteArray output = player.readAll();
    EXPECT_EQ(player.exitCode(), status);
    EXPECT_THAT(output.toStdString(), HasSubstr(line));
    EXPECT_EQ(output.count('\n'), 1) << output.toStdString();
  }
}

TEST_F(CommandLineTest, EndsCleanlyOnSigterm) {
  WriteScene(R"(
- Canvas: {}
  LifecycleEventsUtil: {OnStart: {self.DebugLog: running}, OnDisabled: {self.DebugLog: ending}}
)");
  Start({"--scene", "Mine"});
  // This also takes "running" out of the buffer, so that the last read below holds only what is
  // written after the signal.
  ReadUntil(player, "running");
  player.terminate();
  ASSERT_TRUE(player.waitForFinished(60'000));
  // A process that the signal itself killed would count as CrashExit.
  EXPECT_EQ(player.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(player.exitCode(), 0);
  EXPECT_EQ(player.readAll().toStdString(), "ending\n");
}

TEST_F(CommandLineTest, OptionsAndHostHooksOverrideTheFirstScene) {
  WriteScene(R"(
- AppController: {appId: built, OnAppLoadFinished: self.ProceedAfterAppLoader}
  LifecycleEventsUtil: {OnStart: self.InitApp}
)");
  // The id "given" is packed in capitals, under a folder of its first two letters: GI/GIVEN.
  packed.Put("scenes/data_loader.yaml", "- name: Empty");
  packed.Put("Apps/GI/GIVEN/appData.json", "{}");
  Start({"--scene", "Mine", "--host", "http://first.invalid/", "--app", "given", "--download-mode",
         "precached-offline", "--update-mode", "selection-window", "--language", "pt_BR",
         "--skip-welcome", "--host-hooks"});
  EXPECT_THAT(ReadUntil(player, "Current Language Code: pt_BR"),
              AllOf(HasSubstr("PreCachedOffline content download mode detected: changing content "
                              "update mode from SelectionWindow"),
                    HasSubstr("Using app id: given."), HasSubstr("host: http://first.invalid."),
                    HasSubstr("Current Language Code: pt_BR")));

  // A line may come in pieces, and the last one needs no line break.
  player.write("CallPlayerLogout\n\nSetServerHost http://sec");
  EXPECT_THAT(ReadUntil(player, "host hook"),
              HasSubstr("There is no host hook \"CallPlayerLogout\"."));
  player.write("ond.invalid\r\nSetAppFromServer other");
  // The end of input is what completes "SetAppFromServer other", which has no line break.
  player.closeWriteChannel();
  EXPECT_THAT(ReadUntil(player, "Using host"),
              AllOf(HasSubstr("Using app id: other."), HasSubstr("host: http://second.invalid.")));
  player.terminate();
  ASSERT_TRUE(player.waitForFinished(60'000));
  EXPECT_EQ(player.exitCode(), 0);
}

}  // namespace
}  // namespace VostDigital
