// A sign-out deletes the attempts that the server holds. The number of the next one is then known
// only once they have been fetched again, and a number taken too early replaces the server's copy.

#include <nlohmann/json.hpp>

#include "engine/scene/scene_library.h"
#include "records/activities/activity_manager.h"
#include "resilience/course.h"
#include "support/app/app_test.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;
using testing::Pair;

class AttemptNumberTest : public AppTest, public Course {
 protected:
  AttemptNumberTest() {
    Course::Publish(server, kLanguage);
    Service<SceneLibrary>().AddFile("welcome.yaml", "- name: Welcome");
  }

  // Does the quiz, and gives the number of its attempt, or 0 when it does not start.
  std::uint32_t DoTheQuiz(const std::string& text) {
    const auto attempt = ActivityManager::StartActivity(kQuiz, false);
    if (!attempt) return 0;
    auto answer = std::make_shared<ActivityItemAnswer>();
    answer->pageData.id = kQuizItem + 1000;
    answer->answer = text;
    ActivityManager::AddActivityItemAnswer(kQuiz, answer);
    ActivityManager::FinishActivity(kQuiz, false);
    Advance(5);
    return attempt->attempt;
  }

  // Each attempt on the server, by number, with the text of its answer.
  std::vector<std::pair<std::uint32_t, std::string>> OnServer() const {
    std::vector<std::pair<std::uint32_t, std::string>> attempts;
    const auto held = nlohmann::json::parse(server.Get("players/ana/activities.json"));
    for (const auto& attempt : held.at("collection")) {
      attempts.emplace_back(attempt.at("attempt"),
                            attempt.at("activityItemAnswers").at(0).at("answer"));
    }
    return attempts;
  }
};

TEST_F(AttemptNumberTest, NoAttemptAfterASignOutTakesTheNumberOfOneOnTheServer) {
  for (const auto mode :
       {AppState::ContentDownloadMode::Default, AppState::ContentDownloadMode::Live}) {
    SCOPED_TRACE(static_cast<int>(mode));
    server.Put("players/ana/activities.json", R"({"collection":[]})");
    configure = [mode](AppController& app) { app.contentDownloadMode = mode; };
    Restart();
    Load();
    EXPECT_EQ(DoTheQuiz("first"), 1U);
    Await(app().CallPlayerLogout());

    SignIn(kUser);
    server.Refuse({"GET /tavio/player/activity/answers"});
    Load();
    EXPECT_EQ(DoTheQuiz("second"), 0U);
    TakeErrors();

    Load();
    EXPECT_EQ(DoTheQuiz("third"), 2U);
    EXPECT_THAT(OnServer(), ElementsAre(Pair(1, "first"), Pair(2, "third")));
  }
}

}  // namespace
}  // namespace VostDigital::TavioStudio
