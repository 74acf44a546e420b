// The sorting exercise of the Controls page: words dragged to their kind.

#include "engine/controls/scroll_rect.h"
#include "engine/graphics/text.h"
#include "sample/sample_app_test.h"

namespace VostDigital::TavioStudio {
namespace {

class SortingTest : public SampleAppTest {
 protected:
  // Its spinner never rests: time goes by, a frame at a time.
  SortingTest() {
    Open("controls");
    // The exercise is at the foot of the page.
    Find<ScrollRect>("Scroll").setVerticalNormalizedPosition(0);
    Advance(0.5);
  }

  void DragTo(const std::string& word, const std::string& basket) {
    Drag(word, Find(basket).worldRect().center() - Find(word).worldRect().center());
    Advance(0.5);
  }
  static Vector2 PlaceOf(const std::string& word) { return Find(word).worldRect().center(); }
  static std::string Said() { return Find<Text>("Sorted").text(); }
};

TEST_F(SortingTest, AWordOfAnotherKindGoesBackAndTheOthersStayWhereTheyWere) {
  const Vector2 moss = PlaceOf("Moss");
  const Vector2 heron = PlaceOf("Heron");
  DragTo("Moss", "Animals");
  EXPECT_EQ(Said(), "Moss is not an animal. Try the other group.");
  EXPECT_EQ(PlaceOf("Moss"), moss);
  EXPECT_NE(Find("Moss").parent(), &Find("Animals"));

  DragTo("Fern", "Plants");
  EXPECT_EQ(Said(), "Fern is in its group.");
  EXPECT_EQ(Find("Fern").parent(), &Find("Plants"));
  // The word that was beside it, where the pointer may go next, has not moved into its place.
  EXPECT_EQ(PlaceOf("Heron"), heron);
  EXPECT_EQ(PlaceOf("Moss"), moss);

  DragTo("Heron", "Plants");
  EXPECT_EQ(Said(), "Heron is not a plant. Try the other group.");
  EXPECT_EQ(PlaceOf("Heron"), heron);
  Click("Again");
  Advance(0.5);
  EXPECT_EQ(Said(), " ");
  EXPECT_NE(Find("Fern").parent(), &Find("Plants"));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
