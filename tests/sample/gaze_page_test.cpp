// The sample's page "Just look", where a card turns once the gaze has rested on it, at the sizes of
// a phone and of a tablet.

#include <string>
#include <vector>

#include "engine/graphics/text.h"
#include "engine/scene/scene_object.h"
#include "sample/sample_app_test.h"

namespace VostDigital::TavioStudio {
namespace {

const std::vector<std::string> kCards{"Where does the Sun rise?", "What are clouds made of?",
                                      "Which colour does air scatter most?",
                                      "Why does the Moon shine?"};

bool Overlap(const Rect& one, const Rect& other) {
  return one.x < other.x + other.width && other.x < one.x + one.width &&
         one.y < other.y + other.height && other.y < one.y + one.height;
}

class GazePageTest : public SampleAppTest, public testing::WithParamInterface<Vector2> {
 protected:
  static Vector2 Gaze() { return Service<Stage>().screenSize() / 2; }
  static bool IsTurned(const std::string& card) {
    for (const SceneObject* part : RowSaying("Cards", card).Subtree()) {
      if (part->name() == "Answer") return part->activeSelf();
    }
    return false;
  }
  // With the wheel in the middle of the screen, a notch at a time, until the card lies under the
  // gaze, towards the end when `down`. False when it cannot get there.
  bool ScrollUnderTheGaze(const std::string& card, bool down) {
    for (int notch = 0; notch < 80; ++notch) {
      if (RowSaying("Cards", card).worldRect().Contains(Gaze())) return true;
      Wheel(Gaze(), down ? -0.5F : 0.5F);
    }
    return false;
  }
  // No word of any card lies under the marks of the gaze's line.
  static void ExpectNothingOverTheWords() {
    std::vector<Rect> words;
    for (SceneObject* card : Find("Cards").children()) {
      for (const SceneObject* part : card->Subtree()) {
        if (part->GetComponent<Text>() && part->activeInHierarchy()) {
          words.push_back(part->worldRect());
        }
      }
    }
    for (const std::string& mark : {"LeftDwell", "RightDwell"}) {
      for (const Rect& word : words) EXPECT_FALSE(Overlap(Find(mark).worldRect(), word)) << mark;
    }
  }
};

TEST_P(GazePageTest, EachCardCanReachTheGazeAndStaysTurned) {
  Service<Stage>().Resize(GetParam());
  Open("gaze");
  for (const std::string& card : kCards) {
    ASSERT_TRUE(ScrollUnderTheGaze(card, true)) << card;
    ExpectNothingOverTheWords();
    Advance(1.5);
    EXPECT_TRUE(IsTurned(card)) << card;
  }
  // Away, and back under the gaze.
  ASSERT_TRUE(ScrollUnderTheGaze(kCards.front(), false));
  Advance(3);
  for (const std::string& card : kCards) EXPECT_TRUE(IsTurned(card)) << card;
  TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(Sizes, GazePageTest,
                         testing::Values(Vector2{412, 892}, Vector2{1280, 800}));

}  // namespace
}  // namespace VostDigital::TavioStudio
