// The sample's quiz, done in the real player with the pointer and the keyboard of an X server of
// its own, against the development server.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QProcess>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "devserver/dev_server.h"
#include "program/own_display.h"
#include "program/sample_files.h"
#include "support/device/temporary_folder.h"

namespace VostDigital {
namespace {

using Json = nlohmann::ordered_json;
using std::chrono::seconds;
using Clock = std::chrono::steady_clock;

// Where the sample's window puts its controls at 412x892: the bar at its foot, the answers of an
// item without a picture, and the confirmation of the finish.
struct Point {
  int x, y;
};
// The key field, also once a refusal has moved it up for its notice.
constexpr Point kKeyField{205, 431};
constexpr Point kBarButton{205, 852};
constexpr Point kNextButton{305, 852};
constexpr Point kFirstAnswer{150, 164};
constexpr Point kThirdAnswer{150, 276};
constexpr Point kConfirmButton{205, 460};

// Dates and times of a posted attempt, which differ from run to run.
Json WithoutTimes(Json collection) {
  for (Json& attempt : collection.at("collection")) {
    for (const char* key : {"totalTime", "startLocalDate", "localDate"}) attempt[key] = key;
    for (Json& answer : attempt.at("activityItemAnswers")) {
      for (const char* key : {"elapsedTime", "startLocalDate", "localDate"}) answer[key] = key;
    }
  }
  return collection;
}

// The attempt that the walk below posts, without its times: the first and the last of its three
// questions answered right, the second left.
constexpr const char* kPostedAttempt = R"({
  "lastActivity": "0001-01-01T00:00:00.000Z",
  "collection": [
    {
      "app": {
        "id": "demo"
      },
      "pageNode": {
        "id": 1860073714,
        "parentId": 1650022260,
        "name": "The sky quiz",
        "idx": 0,
        "downloadPoint": false,
        "progPoint": false,
        "activityPoint": true,
        "totalActivities": 0,
        "totalProgressPages": 0,
        "totalProgressObjects": 0,
        "activityWeightSum": 1,
        "activityNodes": "1860073714:1",
        "activityBehaviour": 3,
        "activityStartBehaviour": 0,
        "activityReviewBehaviour": 0,
        "activityFinishBehaviour": 0,
        "shuffleActivity": false,
        "shuffleItemAnswers": false,
        "displayGrade": 0,
        "duration": 0,
        "dateLimit": "",
        "overrideLimit": false,
        "onlyTutor": false,
        "showAllToStudent": false,
        "passingGrade": 0
      },
      "attempt": 1,
      "username": "ana",
      "tutorUsername": "",
      "status": 3,
      "finishedStatus": 1,
      "grade": 0.6666667,
      "totalTime": "totalTime",
      "activityItemAnswers": [
        {
          "class": "tavio32.ActivityItemAnswerQuiz",
          "pageData": {
            "id": 958941401
          },
          "id": 0,
          "gameData": "",
          "answer": "The air scatters blue light most",
          "lang": "en_US",
          "grade": 1,
          "elapsedTime": "elapsedTime",
          "files": [],
          "dateCreated": "0001-01-01T00:00:00.000Z",
          "startLocalDate": "startLocalDate",
          "localDate": "localDate"
        },
        {
          "class": "tavio32.ActivityItemAnswerQuiz",
          "pageData": {
            "id": 1907626510
          },
          "id": 0,
          "gameData": "",
          "answer": "Tiny drops of water and ice",
          "lang": "en_US",
          "grade": 1,
          "elapsedTime": "elapsedTime",
          "files": [],
          "dateCreated": "0001-01-01T00:00:00.000Z",
          "startLocalDate": "startLocalDate",
          "localDate": "localDate"
        }
      ],
      "dirty": true,
      "showWarning": false,
      "dateLimit": "0001-01-01T00:00:00.000Z",
      "startLocalDate": "startLocalDate",
      "localDate": "localDate",
      "approvedStatus": 1,
      "marker": ""
    }
  ]
})";

class QuizRoadTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display.started()) << "Xvfb did not start";
    nodes = ReadSampleFile("nodes.json");
    pages = ReadSampleFile("content/en_US/pages.json");
  }

  void TearDown() override {
    if (player.state() != QProcess::NotRunning) StopPlayer();
  }

  void StartServer() {
    server = std::make_unique<Dev::DevServer>();
    server->LoadFolder(std::filesystem::path(TAVIO_SAMPLE) / "content");
  }

  void StartPlayer() {
    output.clear();
    player.setProcessEnvironment(display.environment());
    player.setProcessChannelMode(QProcess::MergedChannels);
    player.start(TAVIO_PLAYER, {"--host", server->address().c_str(), "--app", "demo", "--language",
                                "en_US", "--host-hooks", "--size", "412x892", "--data-dir",
                                data.path().c_str(), "--packed-dir", kPackedSample});
    ASSERT_TRUE(player.waitForStarted(60'000));
    // A sanitized player on a busy machine can take minutes to show its window. A search that
    // fails is made again, since a waiting search once gave up while the player was starting.
    const auto end = Clock::now() + std::chrono::minutes(4);
    while (!display.Xdo({"search", "--onlyvisible", "--pid", QString::number(player.processId())})
                .succeeded) {
      ASSERT_LT(Clock::now(), end) << "The player shows no window:\n" << output;
      if (player.waitForReadyRead(500)) output += player.readAll().toStdString();
    }
  }

  void StopPlayer() {
    player.terminate();
    ASSERT_TRUE(player.waitForFinished(60'000));
    EXPECT_EQ(player.exitCode(), 0) << output;
  }

  void xdotool(const QStringList& arguments, int limit = 60'000) const {
    const OwnDisplay::ToolRun run = display.Xdo(arguments, limit);
    ASSERT_TRUE(run.succeeded) << "xdotool " << arguments.join(' ').toStdString() << ": "
                               << run.errors;
  }
  void Click(Point point) const {
    xdotool({"mousemove", QString::number(point.x), QString::number(point.y), "click", "1"});
  }

  // Reads what the player writes until `done` holds, or for `limit`. The answer is `done`'s last.
  template <class Condition>
  bool Await(Condition done, Clock::duration limit = seconds(60)) {
    const auto end = Clock::now() + limit;
    while (!done()) {
      if (Clock::now() > end) return false;
      if (player.waitForReadyRead(200)) output += player.readAll().toStdString();
    }
    return true;
  }
  // Presses at each point in turn until the player shows that it has acted, since a control only
  // answers once its page has started, a moment after the page is logged as opened.
  void PressUntil(const std::vector<Point>& points, const std::function<bool()>& acted) {
    for (std::size_t press = 0; press < 30 * points.size(); ++press) {
      ASSERT_NO_FATAL_FAILURE(Click(points[press % points.size()]));
      if (Await(acted, seconds(2))) return;
    }
    FAIL() << "Nothing came of pressing at " << points.front().x << ", " << points.front().y
           << ":\n"
           << output;
  }

  // Has the host open the page. The player refuses it while another page is opening, as the home
  // page may still be, and the host then asks again.
  void OpenByHook(const char* name) {
    const char* refusal = "Ignoring request to change page";
    const std::string line = "LoadPageByNodeFromServer " + std::to_string(node(name)) + '\n';
    const std::function<bool()> opens = Opens(name);
    for (int attempt = 0; attempt < 30; ++attempt) {
      const std::size_t refused = Count(refusal);
      player.write(line.c_str());
      if (!Await([&] { return opens() || Count(refusal) > refused; })) break;
      if (opens()) return;
    }
    FAIL() << "The host could not open " << name << ":\n" << output;
  }

  std::uint64_t node(const char* name) const { return nodes.at(name).get<std::uint64_t>(); }
  // The player logs the page that it opens by the page's id.
  std::string opened(const char* name) const {
    for (const Json& page : pages.at("collection")) {
      if (page.at("pageNode").at("id") == node(name))
        return "LoadPage: " + std::to_string(page.at("id").get<std::uint64_t>());
    }
    throw std::invalid_argument(name);
  }
  std::size_t Count(const std::string& piece) const {
    std::size_t count = 0;
    for (auto at = output.find(piece); at != std::string::npos; at = output.find(piece, at + 1))
      ++count;
    return count;
  }
  std::function<bool()> Opens(const char* name) {
    return
        [this, line = opened(name), before = Count(opened(name))] { return Count(line) > before; };
  }

  // The last attempt in the player's own record; null before there is one, or while the file is
  // being written.
  Json LastAttempt() const {
    for (const std::string& file : data.AllFiles()) {
      if (!file.ends_with("playerActivities.json")) continue;
      const Json record = Json::parse(data.Get(file), nullptr, false);
      if (record.is_object() && record.contains("collection") && !record["collection"].empty())
        return record["collection"].back();
    }
    return nullptr;
  }
  std::function<bool()> Answered(std::size_t items) const {
    return [this, items] {
      const Json attempt = LastAttempt();
      return attempt.is_object() && attempt.at("activityItemAnswers").size() == items;
    };
  }

  TemporaryFolder data;
  OwnDisplay display{data.path()};
  QProcess player;
  std::unique_ptr<Dev::DevServer> server;
  std::string output;
  Json nodes, pages;
};

TEST_F(QuizRoadTest, AQuizFinishedOfflineReachesTheServerAtTheNextStart) {
  StartServer();
  ASSERT_NO_FATAL_FAILURE(StartPlayer());
  // A new learner signs in with their key, once the screen for it is there. A key that reached
  // the field garbled is refused, and typed again.
  const auto signedIn = [this] { return Count("Current username") > 0; };
  for (int attempt = 0; attempt < 30 && !signedIn(); ++attempt) {
    ASSERT_NO_FATAL_FAILURE(Click(kKeyField));
    ASSERT_NO_FATAL_FAILURE(xdotool({"key", "ctrl+a", "BackSpace"}));
    ASSERT_NO_FATAL_FAILURE(xdotool({"type", "ana"}));
    ASSERT_NO_FATAL_FAILURE(xdotool({"key", "Return"}));
    Await(signedIn, seconds(4));
  }
  ASSERT_TRUE(signedIn()) << output;

  // As a learner would, the host waits for the home page, which comes once the data loader has
  // downloaded its branch.
  ASSERT_TRUE(Await([this] { return Count(opened("home")) > 0; }, seconds(120))) << output;
  ASSERT_NO_FATAL_FAILURE(OpenByHook("sky_quiz"));
  ASSERT_NO_FATAL_FAILURE(PressUntil({kBarButton}, Opens("sky_quiz_blue")));
  ASSERT_NO_FATAL_FAILURE(PressUntil({kFirstAnswer}, Answered(1)));
  ASSERT_NO_FATAL_FAILURE(PressUntil({kNextButton}, Opens("sky_quiz_sunset")));
  // The second question is left unanswered, and counts 0.
  ASSERT_NO_FATAL_FAILURE(PressUntil({kNextButton}, Opens("sky_quiz_clouds")));
  ASSERT_NO_FATAL_FAILURE(PressUntil({kThirdAnswer}, Answered(2)));

  // The server stops before the learner finishes.
  server.reset();
  ASSERT_NO_FATAL_FAILURE(PressUntil({kNextButton, kConfirmButton}, Opens("sky_quiz")));
  ASSERT_TRUE(Await([this] { return Count("Error: PostActivity"); })) << output;
  const Json kept = LastAttempt();
  EXPECT_EQ(kept.at("status"), 3);
  EXPECT_FLOAT_EQ(kept.at("grade").get<float>(), 2.0F / 3);
  EXPECT_EQ(kept.at("dirty"), true);
  ASSERT_NO_FATAL_FAILURE(StopPlayer());

  StartServer();
  ASSERT_NO_FATAL_FAILURE(StartPlayer());
  ASSERT_TRUE(Await([this] {
    return !server->Received("POST /tavio/player/activity/answer").empty();
  })) << output;
  const auto posts = server->Received("POST /tavio/player/activity/answer");
  ASSERT_EQ(posts.size(), 1U);
  EXPECT_EQ(WithoutTimes(Json::parse(posts[0].body)).dump(2), kPostedAttempt);
  // The server's copy, with its ids for the answers, takes the place of the player's.
  ASSERT_TRUE(Await([this] {
    const Json attempt = LastAttempt();
    return attempt.is_object() && attempt.at("dirty") == false;
  })) << output;
  const Json answers = LastAttempt().at("activityItemAnswers");
  ASSERT_EQ(answers.size(), 2U);
  EXPECT_EQ(answers[0].at("id"), 1);
  EXPECT_EQ(answers[1].at("id"), 2);
}

}  // namespace
}  // namespace VostDigital
