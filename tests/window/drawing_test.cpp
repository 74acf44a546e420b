#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "window/window_test.h"

namespace VostDigital {
namespace {

TEST_F(WindowTest, DrawsInOrderThroughMasksGroupsAndTurns) {
  Show(R"([
    {name: Front, Canvas: {sortingOrder: 1}, children: [
      {rect: {anchors: bottom-left, size: 20}, Image: {color: black}}]},
    {name: Red, rect: {anchors: bottom-left, size: 100}, Image: {color: red}, Mask: {}, children: [
      {name: Blue, rect: {anchors: top-right, size: 60, position: 30}, Image: {color: blue}}]},
    {rect: {anchors: top-right, size: 50}, CanvasGroup: {alpha: 0.5}, Image: {color: black}},
    {rect: {anchors: bottom-right, size: [80, 10], position: [-10, 100], rotation: 90},
     Image: {color: lime}}])");
  EXPECT_THAT(At(10, 10), IsAbout(0, 0, 0));
  EXPECT_THAT(At(50, 50), IsAbout(255, 0, 0));
  EXPECT_THAT(At(90, 90), IsAbout(0, 0, 255));
  EXPECT_THAT(At(110, 110), IsAbout(255, 255, 255));
  EXPECT_THAT(At(175, 175), IsAbout(128, 128, 128));
  EXPECT_THAT(At(185, 40), IsAbout(0, 255, 0));

  Find("Blue").SetActive(false);
  Find<Image>("Red").CrossFadeColor({0.5f, 0.5f, 0.5f, 1}, 0.1f);
  Grab();
  EXPECT_THAT(At(90, 90), IsAbout(128, 0, 0));
}

TEST_F(WindowTest, ATextureIsUprightAndFollowsItsChanges) {
  Show("[{name: Picture, RawImage: {}}]");
  const auto texture = std::make_shared<Texture>(1, 2);
  texture->SetPixels(std::vector{Color::Red(), Color::Black().WithAlpha(0.5f)});
  Find<RawImage>("Picture").setTexture(texture);
  Grab();
  EXPECT_THAT(At(100, 10), IsAbout(255, 0, 0));
  EXPECT_THAT(At(100, 190), IsAbout(128, 128, 128));

  texture->Row(0)[0] = {0, 0, 255, 255};
  texture->Apply();
  Grab();
  EXPECT_THAT(At(100, 10), IsAbout(0, 0, 255));
}

TEST_F(WindowTest, TextIsDrawnWithinTheRoomThatItAsksFor) {
  Show(R"([{name: Text, rect: {anchors: top-left}, Text: {color: black, lineSpacing: 2},
            ContentSizeFitter: {verticalFit: PreferredSize}}])");
  SceneObject& object = Find("Text");
  for (const char* text :
       {"Offline learning for every classroom", "A <b>bold  and</b>\nplain off"}) {
    Find<Text>("Text").setText(text);
    for (const float width : {70.0f, 120.0f, 200.0f}) {
      object.SetSize(Axis::Horizontal, width);
      Grab();
      int lowestInk = 0;
      for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) lowestInk = qGray(picture.pixel(x, y)) < 128 ? y : lowestInk;
      }
      EXPECT_LT(lowestInk, object.size().y) << text << " at " << width;
      EXPECT_GT(lowestInk, object.size().y - 16) << text << " at " << width;
    }
  }
}

}  // namespace
}  // namespace VostDigital
