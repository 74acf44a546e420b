
#include <QProcess>

#include <gmock/gmock.h>

#include "support/device/temporary_folder.h"

namespace VostDigital {
namespace {

using testing::HasSubstr;

class CommandLineTest : public testing::Test {
 protected:
  void Start(QStringList arguments) {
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
      {{"--scene", "Mine"}, 1, "mine.yaml:2: there is no component \"Imagine\""},
  };
  for (const auto& [arguments, status, line] : cases) {
    Start(arguments);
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
  QByteArray output;
  while (!output.contains("running") && player.waitForReadyRead(60'000)) output += player.readAll();
  player.terminate();
  ASSERT_TRUE(player.waitForFinished(60'000));
  EXPECT_EQ(player.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(player.exitCode(), 0);
  EXPECT_EQ(player.readAll().toStdString(), "ending\n");
}

}  // namespace
}  // namespace VostDigital
