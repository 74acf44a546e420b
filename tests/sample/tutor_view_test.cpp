// The sample's pages as a tutor sees them once she has chosen a learner, in their own templates,
// with the real controller and clicks and keys: the marks, the grades and the activities are the
// learner's, and none of her own. And the window diary, which goes from the learner to her tutor
// and back.

#include <string>

#include <fmt/format.h>

#include "engine/controls/input_field.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/graphics/texture.h"
#include "records/activities/activity_manager.h"
#include "sample/sample_app_test.h"
#include "sample/scripts/activity_steps.h"

namespace VostDigital::TavioStudio {
namespace {

class TutorViewTest : public SampleAppTest {
 protected:
  TutorViewTest() {
    // Ana finished "True or false?" and left the sky quiz under way, on a device of her own; Clara
    // did the survey herself.
    server.Put("players/ana/activities.json",
               Attempts("ana", {{"moon_facts", 3, 1}, {"sky_quiz", 1, 0}}));
    server.Put("players/clara/activities.json", Attempts("clara", {{"sky_survey", 3, 1}}));
  }

  struct Attempt {
    const char* page;
    int status;
    float grade;
  };
  std::string Attempts(const std::string& username, std::initializer_list<Attempt> attempts) const {
    std::string collection;
    for (const Attempt& attempt : attempts) {
      collection += fmt::format(
          R"({}{{"app":{{"id":"demo"}},"pageNode":{{"id":{}}},"attempt":1,"username":"{}",)"
          R"("status":{},"finishedStatus":1,"grade":{},"activityItemAnswers":[],)"
          R"("startLocalDate":"2026-03-02T14:03:00.000Z","localDate":"2026-03-02T14:04:00.000Z"}})",
          collection.empty() ? "" : ",", node(attempt.page), username, attempt.status,
          attempt.grade);
    }
    return R"({"lastActivity":"2026-03-02T14:05:00.000Z","collection":[)" + collection + "]}";
  }

  // The player ends, and starts again with that user signed in, on the home page.
  void SignInAs(const std::string& username) {
    Restart();
    SignIn(username);
    Load();
    Open("home");
  }

  // On the learners page, and back home.
  void Choose(const std::string& row) {
    OpenRow("Your learners", "tutees");
    Click(RowSaying("Rows", row));
    ASSERT_TRUE(AdvanceUntil([&] { return IsTicked(row); })) << row << " is not ticked";
    PressKey(Key::Escape);
    AwaitPage("home");
  }
  static bool IsTicked(const std::string& row) {
    try {
      RowSaying("Rows", "✓ " + row);
      return true;
    } catch (const std::invalid_argument&) {
      return false;
    }
  }

  // What home says of whose work it shows; "" when it says nothing.
  static std::string WhoseWorkIsShown() {
    return Find("Learner").activeInHierarchy() ? Find<Text>("Learner/Text").text() : "";
  }
  // The marks of the activities, and the grades that their page shows.
  static Marks ActivityMarks() {
    return MarksOf(
        {{"The sky quiz", ""}, {"True or false?", ""}, {"Your sky", ""}, {"One minute", ""}});
  }
  static bool IsShown(const std::string& path) { return Find(path).activeInHierarchy(); }
  static std::string Said(const std::string& path) { return Find<Text>(path).text(); }
  static int PhotosShown() {
    int shown = 0;
    for (const SceneObject* photo : Find("Photos").children()) {
      const auto* image = photo->GetComponent<Image>();
      if (photo->activeSelf() && image && image->sprite()) ++shown;
    }
    return shown;
  }
  // In the essay's field, which takes the words once it loses the focus.
  void Write(const std::string& words) {
    Click("Words/Input");
    Type(words);
  }

  // Ana begins her diary and writes it.
  void BeginTheDiary() {
    SignInAs("ana");
    OpenRow("Check yourself", "activities");
    OpenRow("Window diary", "window_diary");
    Click("Begin");
    AwaitPage("window_diary_today");
    Write("Clear and blue");
  }
  // From the gallery, as "NAME.png".
  void AttachPhoto(const std::string& name) {
    packedFolder().Put(name + ".png", Texture(6, 4).EncodeToPNG());
    Click("Attach");
    gallery().Choose(packedFolder().path() + "/" + name + ".png");
    Settle();
  }
  // Ana writes her diary, adds a photo of the sky, and sends it.
  void SendTheDiary() {
    BeginTheDiary();
    AttachPhoto("my sky");
    EXPECT_EQ(PhotosShown(), 1);
    Click("Finish");
    dialogs().Press("Finish");
    AwaitPage("window_diary");
    ASSERT_TRUE(AdvanceUntil([] { return !ActivityManager::IsDirty(); }));
  }
  // Clara reads it, and gives her word.
  void AnswerTheDiary() {
    SignInAs("clara");
    Choose("Ana Lima");
    OpenRow("Check yourself", "activities");
    OpenRow("Window diary", "window_diary");
    EXPECT_EQ(Said("Note"), "Ana Lima waits for your word.");
    Click("Answer");
    AwaitPage("window_diary_today");
    EXPECT_TRUE(IsShown("LearnersAnswer"));
    EXPECT_FALSE(IsShown("Attach"));
    EXPECT_TRUE(AdvanceUntil([] { return PhotosShown() == 1; })) << "The photo is not drawn.";
    // It is only hers to read: the field takes no typing, and the page refuses what reaches it
    // all the same. Each lock is tried alone.
    Write(", really");
    EXPECT_EQ(Find<InputField>("Words/Input").text(), "Clear and blue");
    Find<Sample::ItemAnswerer>("Steps").Write("Changed by the tutor");
    Settle();
    EXPECT_THAT(AnswerOf("window_diary_today"), testing::StartsWith("Clear and blue<file "));
    Click("Next");
    AwaitPage("window_diary_tutor");
    EXPECT_FALSE(IsShown("LearnersAnswer"));
    EXPECT_TRUE(IsShown("Attach"));
    Write("Lovely colours");
    Click("Finish");
    dialogs().Press("Finish");
    AwaitPage("window_diary");
  }
  std::string AnswerOf(const std::string& item) const {
    const auto attempt = ActivityManagerTutee::GetLastAttemptActivity(node("window_diary"));
    const auto answer =
        attempt ? attempt->FindItemAnswer(app().FindPageByNode(node(item))->id) : nullptr;
    return answer ? answer->answer : "none";
  }

  static std::string GradeOf(const std::string& title) {
    for (const SceneObject* part : RowSaying("Grades", title).Subtree()) {
      if (part->name() == "Grade") return part->GetComponent<Text>()->text();
    }
    return "none";
  }
};

TEST_F(TutorViewTest, TheMarksGradesAndActivitiesAreThoseOfTheChosenLearner) {
  SignInAs("clara");
  EXPECT_EQ(WhoseWorkIsShown(), "");
  Choose("Ana Lima");
  EXPECT_EQ(WhoseWorkIsShown(), "Showing the work of Ana Lima");
  OpenRow("Check yourself", "activities");
  EXPECT_EQ(ActivityMarks(), (Marks{{"The sky quiz", "under way"},
                                    {"True or false?", "finished"},
                                    {"Your sky", ""},
                                    {"One minute", ""}}));

  OpenRow("Your grades", "grades");
  EXPECT_EQ(WhoseWorkIsShown(), "Showing the work of Ana Lima");
  // One of the four activities that have grades.
  EXPECT_EQ(Find<Text>("Whole").text(), "25%");
  EXPECT_EQ(GradeOf("The sky quiz"), "Under way");
  EXPECT_EQ(GradeOf("True or false?"), "100%");
  EXPECT_EQ(GradeOf("Your sky"), "Not done");
  Back("activities");

  // Her finished quiz, to review and not to start again.
  OpenRow("True or false?", "moon_facts");
  EXPECT_TRUE(Find("Result").activeInHierarchy());
  EXPECT_EQ(Find<Text>("Grade").text(), "100%");
  EXPECT_EQ(Find("Result").GetComponentInChildren<Text>()->text(), "Last grade of Ana Lima");
  EXPECT_TRUE(Find("Review").activeInHierarchy());
  EXPECT_FALSE(Find("Again").activeInHierarchy());
  Click("Review");
  AwaitPage("moon_facts_light");
  // It came from her device without its answers.
  EXPECT_TRUE(Find("AnswersAway").activeInHierarchy());
  EXPECT_FALSE(Find("LearnersAnswer").activeInHierarchy());
  Back("activities");

  // What she has under way is hers to go on with.
  OpenRow("The sky quiz", "sky_quiz");
  EXPECT_EQ(Find<Text>("Note").text(), "Ana Lima has an attempt under way.");
  EXPECT_FALSE(Find("Bar").activeInHierarchy());
}

TEST_F(TutorViewTest, AnotherLearnerStaysChosenAfterARestartUntilTheTutorChoosesNone) {
  SignInAs("clara");
  Choose("Ana Lima");
  Choose("Bruno Reis");
  OpenRow("Check yourself", "activities");
  EXPECT_EQ(ActivityMarks(), (Marks{{"The sky quiz", "finished"},
                                    {"True or false?", ""},
                                    {"Your sky", ""},
                                    {"One minute", "finished"}}));

  SignInAs("clara");
  ASSERT_TRUE(AdvanceUntil([] { return !WhoseWorkIsShown().empty(); }));
  EXPECT_EQ(WhoseWorkIsShown(), "Showing the work of Bruno Reis");
  OpenRow("Your learners", "tutees");
  EXPECT_TRUE(IsTicked("Bruno Reis"));
  EXPECT_FALSE(Find("NoneChosen").activeInHierarchy());
  Back("home");

  Choose("No learner");
  EXPECT_EQ(WhoseWorkIsShown(), "");
  EXPECT_TRUE(app().currentTuteeUsername.empty());
  OpenRow("Check yourself", "activities");
  EXPECT_EQ(ActivityMarks(), (Marks{{"The sky quiz", ""},
                                    {"True or false?", ""},
                                    {"Your sky", "finished"},
                                    {"One minute", ""}}));
  Back("home");
  OpenRow("Your learners", "tutees");
  EXPECT_TRUE(Find("NoneChosen").activeInHierarchy());
  EXPECT_FALSE(Find("NonePending").activeInHierarchy());
}

TEST_F(TutorViewTest, TheDiaryWaitsForTheTutorWhoReadsItWithItsPhotoAndSendsHerWord) {
  SendTheDiary();
  EXPECT_EQ(Said("Note"), "Your tutor will read it and answer. The grade comes with their word.");
  EXPECT_FALSE(IsShown("Result"));
  EXPECT_FALSE(IsShown("Again"));
  Back("activities");
  EXPECT_EQ(MarksOf({{"Window diary", ""}}), (Marks{{"Window diary", "waiting"}}));
  OpenRow("Your grades", "grades");
  EXPECT_EQ(WhoseWorkIsShown(), "");
  EXPECT_EQ(GradeOf("Window diary"), "Waits for tutor");
  // True or false, one of the four activities that have grades, and nothing yet of the diary.
  EXPECT_EQ(Said("Whole"), "25%");

  AnswerTheDiary();
  EXPECT_THAT(AnswerOf("window_diary_today"), testing::StartsWith("Clear and blue<file "));
  EXPECT_EQ(AnswerOf("window_diary_tutor"), "Lovely colours");
  EXPECT_TRUE(AdvanceUntil([] { return Said("Note") == "Your word was sent to Ana Lima."; }))
      << Said("Note");
  EXPECT_EQ(Said("Grade"), "100%");
}

TEST_F(TutorViewTest, APictureAddedByMistakeComesOutBeforeTheDiaryIsSent) {
  BeginTheDiary();
  AttachPhoto("my sky");
  AttachPhoto("my thumb");
  ASSERT_EQ(PhotosShown(), 2);
  // The cross on the last.
  const auto cross = [] { return Find("Photos").children().back()->children(); };
  ASSERT_EQ(cross().size(), 1U);
  Click(*cross().front());
  Settle();
  EXPECT_EQ(PhotosShown(), 1);
  EXPECT_EQ(Said("Pictures"), "Pictures: 1");
  const auto attempt = ActivityManager::GetLastAttemptActivity(node("window_diary"));
  const auto answer = attempt->FindItemAnswer(app().FindPageByNode(node("window_diary_today"))->id);
  ASSERT_EQ(answer->files.size(), 1U);
  EXPECT_EQ(answer->files.front().name, "my sky.jpg");

  Click("Finish");
  dialogs().Press("Finish");
  AwaitPage("window_diary");
  ASSERT_TRUE(AdvanceUntil([] { return !ActivityManager::IsDirty(); }));
  // Sent, it is there to read, and no longer to change.
  Click("Review");
  AwaitPage("window_diary_today");
  ASSERT_TRUE(AdvanceUntil([] { return PhotosShown() == 1; }));
  ASSERT_EQ(cross().size(), 1U);
  EXPECT_FALSE(cross().front()->activeSelf());
}

TEST_F(TutorViewTest, TheLearnerReadsHerTutorsWordAsHersAndNotAsHerOwnAnswer) {
  SendTheDiary();
  AnswerTheDiary();
  SignInAs("ana");
  OpenRow("Check yourself", "activities");
  EXPECT_EQ(MarksOf({{"Window diary", ""}}), (Marks{{"Window diary", "finished"}}));
  OpenRow("Window diary", "window_diary");
  EXPECT_EQ(Said("Note"), "Your tutor has answered. Review the activity to read their word.");
  EXPECT_EQ(Said("Grade"), "100%");

  Click("Review");
  AwaitPage("window_diary_today");
  EXPECT_TRUE(IsShown("Reviewing"));
  EXPECT_TRUE(AdvanceUntil([] { return PhotosShown() == 1; }));
  Click("Next");
  AwaitPage("window_diary_tutor");
  EXPECT_TRUE(IsShown("TutorsWord"));
  EXPECT_FALSE(IsShown("Reviewing"));
  EXPECT_FALSE(IsShown("Question"));
  EXPECT_EQ(Find<InputField>("Words/Input").text(), "Lovely colours");
}

}  // namespace
}  // namespace VostDigital::TavioStudio
