#include <QProcess>

#include <gmock/gmock.h>

#include "program/own_display.h"
#include "program/process_output.h"
#include "support/device/temporary_folder.h"

namespace VostDigital {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The release road of a new learner: the real player and server, on a screen of its own, so that
// no other test's window takes the pointer or the keys.
class FirstRoadTest : public testing::Test {
 protected:
  // Returns once the first screen is up, with the pointer over it.
  void Start(const QStringList& serverOptions = {}) {
    server.start(TAVIO_DEVSERVER,
                 QStringList{"--content", TAVIO_SAMPLE "/content"} + serverOptions);
    const QString host = FirstLine(server);

    ASSERT_TRUE(display.started()) << "Xvfb did not start";
    player.setProcessEnvironment(display.environment());
    player.setProcessChannelMode(QProcess::MergedChannels);
    player.start(TAVIO_PLAYER,
                 {"--host", host, "--app", "demo", "--packed-dir", TAVIO_SAMPLE "/packed",
                  "--data-dir", data.path().c_str(), "--size", "412x892"});
    EXPECT_THAT(ReadUntil(player, "OnSceneLoaded: Welcome"), HasSubstr("OnSceneLoaded: Welcome"));
    const std::string window =
        Xdo({"search", "--sync", "--onlyvisible", "--pid", QString::number(player.processId())});
    EXPECT_THAT(window, Not(HasSubstr("\n")));
    // The pointer over the window gives it the keys.
    Xdo({"mousemove", "--window", window.c_str(), "200", "100", "sleep", "1"});
  }

  void ExpectCleanEnd() {
    player.terminate();
    ASSERT_TRUE(player.waitForFinished(60'000));
    EXPECT_EQ(player.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(player.exitCode(), 0) << player.readAll().right(4000).toStdString();
  }

  ~FirstRoadTest() override {
    player.terminate();
    player.waitForFinished();
    server.terminate();
    server.waitForFinished();
  }

  static QString FirstLine(QProcess& process) {
    while (!process.canReadLine() && process.waitForReadyRead(60'000)) {
    }
    return QString::fromUtf8(process.readLine()).trimmed();
  }

  std::string Xdo(const QStringList& arguments) const {
    const OwnDisplay::ToolRun run = display.Xdo(arguments);
    EXPECT_TRUE(run.succeeded) << arguments.join(' ').toStdString() << ": " << run.errors;
    return run.output;
  }

  TemporaryFolder data;
  OwnDisplay display{data.path(), "1400x1000x24"};
  QProcess server, player;
};

TEST_F(FirstRoadTest, ANewLearnerSignsInChoosesALanguageAndReachesTheHomePage) {
  Start();
  // The key field has the focus.
  Xdo({"type", "--delay", "50", "ana"});
  Xdo({"key", "Return"});
  ASSERT_THAT(ReadUntil(player, "OnSceneLoaded: SelectLanguage"),
              AllOf(HasSubstr("Login response: 200"), HasSubstr("OnSceneLoaded: SelectLanguage")));

  // The second language in the list, by the keyboard.
  Xdo({"sleep", "1", "key", "Tab", "Tab", "Return"});
  EXPECT_THAT(
      ReadUntil(player, "OnSceneLoaded: templates/home"),
      AllOf(HasSubstr("Current Language Code: pt_BR"), HasSubstr("OnSceneLoaded: DataLoader"),
            HasSubstr("LoadPage: "), HasSubstr("OnSceneLoaded: templates/home")));
  ExpectCleanEnd();
}

// The server's stand-in for an identity provider lists its learners, the first with the keyboard's
// focus, in the real browser.
TEST_F(FirstRoadTest, ANewLearnerSignsInThroughTheProvidersPage) {
  Start({"--sign-in-page", "/dev/sign-in"});
  std::string output;
  // Enter does nothing until the page is there.
  for (int attempt = 0;
       attempt < 30 && output.find("The outside sign-in returned") == std::string::npos;
       ++attempt) {
    Xdo({"key", "Return", "sleep", "1"});
    output += ReadFor(player, 1'000);
  }
  output += ReadUntil(player, "OnSceneLoaded: SelectLanguage");
  EXPECT_THAT(
      output,
      AllOf(HasSubstr("The outside sign-in returned, valid until 4102444800."),
            HasSubstr("The outside sign-in was accepted for ana"), HasSubstr("Login response: 200"),
            HasSubstr("OnSceneLoaded: SelectLanguage"), Not(HasSubstr("refresh-ana"))));
  ExpectCleanEnd();
}

}  // namespace
}  // namespace VostDigital
