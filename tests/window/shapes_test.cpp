/*
 * Draws rounded shapes in the four quarters or corners of a window 200 pixels wide and high, then
 * reads pixels inside, outside and on their edges. At counts from the bottom left, and a pixel's
 * middle lies half a pixel further in, which the expected shades include.
 */
#include "engine/graphics/image.h"
#include "window/window_test.h"

namespace VostDigital {
namespace {

TEST_F(WindowTest, RoundedShapesAndGradientsAreDrawn) {
  const std::string rounded = "shape: RoundedSquare, cornerCalc: Absolute, cornerAbsolute: 30";
  Show("[{rect: {anchors: bottom-left, size: 100}, ImprovedImage: {" + rounded + R"(},
          GradientGraphic: {direction: Horizontal, colorA: red, colorB: blue}},
         {rect: {anchors: bottom-right, size: 100}, ImprovedImage: {color: black, border: 10, )" +
       rounded + R"(}},
         {rect: {anchors: top-left, size: 100}, ImprovedImage: {color: black, invert: true, border: 10, )" +
       rounded + R"(}},
         {rect: {anchors: top-right, size: 100}, ImprovedImage: {color: black, antiAliasing: 20, )" +
       rounded + "}}]");

  EXPECT_THAT(At(3, 3), IsAbout(255, 255, 255));
  // The middle of this pixel is 1.5 in from the left of 100, so blue has just begun to replace
  // red.
  EXPECT_THAT(At(1, 50), IsAbout(252, 0, 3));
  EXPECT_THAT(At(50, 50), IsAbout(127, 0, 128));

  // Five pixels in is within the border of 10, and fifteen is in the hollow behind it.
  EXPECT_THAT(At(105, 50), IsAbout(0, 0, 0));
  EXPECT_THAT(At(115, 50), IsAbout(255, 255, 255));

  EXPECT_THAT(At(14, 114), IsAbout(0, 0, 0));
  EXPECT_THAT(At(14, 150), IsAbout(255, 255, 255));

  EXPECT_THAT(At(150, 150), IsAbout(0, 0, 0));
  // The soft edge is 20 wide and this pixel is 10.5 in, so black covers 10.5 / 20 of it: 255 *
  // 0.475 = 121.
  EXPECT_THAT(At(110, 150), IsAbout(121, 121, 121));
}

TEST_F(WindowTest, ASpriteIsSpreadOverTheWholeRoundedShape) {
  Show(R"([{name: Disc, rect: {anchors: bottom-left, size: 80},
            ImprovedImage: {shape: RoundedSquare, cornerPercentage: 0.5}},
           {name: Frame, rect: {anchors: top-right, size: 100},
            ImprovedImage: {shape: RoundedSquare, cornerCalc: Absolute, cornerAbsolute: 20,
                            border: 20}}])");
  const auto texture = std::make_shared<Texture>(2, 1);
  texture->SetPixels(std::vector{Color::Red(), Color{0, 0, 1, 1}});
  // Two texels side by side: the left half of each shape must be red and the right half blue. A
  // corner share of 0.5 makes the first a full circle, so its corners stay white, and the second
  // keeps a hollow middle inside its border of 20.
  for (const char* name : {"Disc", "Frame"}) Find<Image>(name).setSprite(Sprite::Of(texture));
  Grab();

  EXPECT_THAT(At(20, 40), IsAbout(255, 0, 0));
  EXPECT_THAT(At(60, 40), IsAbout(0, 0, 255));
  EXPECT_THAT(At(3, 3), IsAbout(255, 255, 255));
  EXPECT_THAT(At(76, 76), IsAbout(255, 255, 255));

  EXPECT_THAT(At(110, 150), IsAbout(255, 0, 0));
  EXPECT_THAT(At(190, 150), IsAbout(0, 0, 255));
  EXPECT_THAT(At(150, 150), IsAbout(255, 255, 255));
}

}  // namespace
}  // namespace VostDigital
