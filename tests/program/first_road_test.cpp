#include <cstdio>
#include <filesystem>
#include <optional>

#include <QProcess>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "program/own_display.h"
#include "program/process_output.h"
#include "program/rest_check.h"
#include "program/sample_files.h"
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
  void Start(const QStringList& serverOptions = {}, const QStringList& playerOptions = {},
             const std::string& content = TAVIO_SAMPLE "/content") {
    server.start(TAVIO_DEVSERVER,
                 QStringList{"--content", QString::fromStdString(content)} + serverOptions);
    ASSERT_NO_FATAL_FAILURE(StartPlayer(FirstLine(server), playerOptions));
    EXPECT_THAT(ReadUntil(player, "OnSceneLoaded: Welcome"), HasSubstr("OnSceneLoaded: Welcome"));
    EXPECT_THAT(window(), Not(HasSubstr("\n")));
    // The pointer over the window gives it the keys.
    Xdo({"mousemove", "--window", window().c_str(), "200", "100", "sleep", "1"});
  }

  void StartPlayer(const QString& host, const QStringList& options = {}) {
    ASSERT_TRUE(display.started()) << "Xvfb did not start";
    player.setProcessEnvironment(display.environment());
    player.setProcessChannelMode(QProcess::MergedChannels);
    player.start(TAVIO_PLAYER,
                 QStringList{"--host", host, "--app", "demo", "--packed-dir", kPackedSample,
                             "--data-dir", data.path().c_str(), "--size", "412x892"} +
                     options);
  }

  // As the learner ana, then the second language, by the keyboard.
  void SignInAndChooseTheSecondLanguage() {
    // The key field has the focus.
    Xdo({"type", "--delay", "50", "ana"});
    Xdo({"key", "Return"});
    ASSERT_THAT(
        ReadUntil(player, "OnSceneLoaded: SelectLanguage"),
        AllOf(HasSubstr("Login response: 200"), HasSubstr("OnSceneLoaded: SelectLanguage")));
    ExpectRest("the language list");
    Xdo({"key", "Tab", "Tab", "Return"});
  }

  // Once the screen has settled, the player runs no frame and uses under 1% of one core. A caret's
  // blink costs processor time but no frame of ours; that share is only written down. Gives what
  // the player wrote meanwhile.
  std::string ExpectRest(const char* screen, bool caretBlinks = false) {
    const std::optional<Rest> rest = MeasureRest(player);
    EXPECT_TRUE(rest) << screen << ": the player did not settle, or did not answer";
    if (!rest) return "";
    EXPECT_EQ(rest->frames, 0) << screen;
    if (!caretBlinks) EXPECT_LT(rest->coreShare, 0.01) << screen;
    std::printf("At rest on %s: %.2f%% of one core\n", screen, rest->coreShare * 100);
    return rest->output;
  }

  // A point of the window, from its top left corner.
  void Click(int x, int y) const {
    Xdo({"mousemove", "--window", window().c_str(), QString::number(x), QString::number(y), "click",
         "1"});
  }

  std::string window() const {
    return Xdo({"search", "--sync", "--onlyvisible", "--pid", QString::number(player.processId())});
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

// Each screen rests once it has settled.
TEST_F(FirstRoadTest, ANewLearnerSignsInChoosesALanguageAndReachesTheHomePage) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ExpectRest("Welcome, with the key field's caret", true);
  Xdo({"key", "Tab"});
  ExpectRest("Welcome, with the focus on the button");
  Xdo({"key", "shift+Tab"});
  ASSERT_NO_FATAL_FAILURE(SignInAndChooseTheSecondLanguage());
  EXPECT_THAT(
      ReadUntil(player, "OnSceneLoaded: templates/home"),
      AllOf(HasSubstr("Current Language Code: pt_BR"), HasSubstr("OnSceneLoaded: DataLoader"),
            HasSubstr("LoadPage: "), HasSubstr("OnSceneLoaded: templates/home")));
  ExpectRest("home");

  // The sky, whose files come only with it: a size prompt over the loading overlay.
  Click(206, 430);
  ExpectRest("the size prompt");
  Xdo({"key", "Return"});
  EXPECT_THAT(ReadUntil(player, "OnSceneLoaded: templates/"),
              HasSubstr("OnSceneLoaded: templates/"));
  ExpectRest("a content page");
  ASSERT_NO_FATAL_FAILURE(ExpectCleanEnd());
}

TEST_F(FirstRoadTest, TheDataLoaderRestsWhileTheLearnerChooses) {
  ASSERT_NO_FATAL_FAILURE(Start({}, {"--update-mode", "selection-window"}));
  ASSERT_NO_FATAL_FAILURE(SignInAndChooseTheSecondLanguage());
  ASSERT_THAT(ReadUntil(player, "OnSceneLoaded: DataLoader"),
              HasSubstr("OnSceneLoaded: DataLoader"));
  ExpectRest("the data loader's list");
  // Its download button.
  Click(206, 712);
  ExpectRest("the data loader's size prompt");
  Xdo({"key", "Return"});
  EXPECT_THAT(ReadUntil(player, "OnSceneLoaded: templates/home"),
              HasSubstr("OnSceneLoaded: templates/home"));
  ASSERT_NO_FATAL_FAILURE(ExpectCleanEnd());
}

TEST_F(FirstRoadTest, WithoutTheServerTheFallbackRests) {
  server.start(TAVIO_DEVSERVER, QStringList{"--content", TAVIO_SAMPLE "/content"});
  const QString host = FirstLine(server);
  server.terminate();
  ASSERT_TRUE(server.waitForFinished());
  ASSERT_NO_FATAL_FAILURE(StartPlayer(host));
  ASSERT_THAT(ReadUntil(player, "OnSceneLoaded: Fallback"), HasSubstr("OnSceneLoaded: Fallback"));
  ExpectRest("the fallback screen");
  ASSERT_NO_FATAL_FAILURE(ExpectCleanEnd());
}

// The first page names a template that the installation does not have: its box shows over the
// data loader's screen, which stays once the box is answered.
TEST_F(FirstRoadTest, APageWithoutItsTemplateShowsItsBoxAndThePlayerRests) {
  const TemporaryFolder content;
  std::filesystem::copy(TAVIO_SAMPLE "/content", content.path(),
                        std::filesystem::copy_options::recursive);
  for (const std::string language : {"en_US", "pt_BR"}) {
    const std::string file = language + "/pages.json";
    auto pages = nlohmann::ordered_json::parse(content.Get(file));
    for (auto& page : pages["collection"]) {
      if (page["pageNode"]["id"] == pages["rootPageNodeId"]) page["templateData"]["id"] = 1;
    }
    content.Put(file, pages.dump());
  }

  ASSERT_NO_FATAL_FAILURE(Start({}, {}, content.path()));
  ASSERT_NO_FATAL_FAILURE(SignInAndChooseTheSecondLanguage());
  std::string output = ReadUntil(player, "LoadPage: ");
  ASSERT_THAT(output, HasSubstr("LoadPage: "));
  output += ExpectRest("the missing template's box");
  Xdo({"key", "Return"});
  output += ExpectRest("the data loader's screen, the box answered");
  EXPECT_THAT(output, Not(HasSubstr("OnSceneLoaded: templates/")));
  ASSERT_NO_FATAL_FAILURE(ExpectCleanEnd());
}

// The server's stand-in for an identity provider lists its learners, the first with the keyboard's
// focus, in the real browser.
TEST_F(FirstRoadTest, ANewLearnerSignsInThroughTheProvidersPage) {
  ASSERT_NO_FATAL_FAILURE(Start({"--sign-in-page", "/dev/sign-in"}));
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
  ASSERT_NO_FATAL_FAILURE(ExpectCleanEnd());
}

}  // namespace
}  // namespace VostDigital
