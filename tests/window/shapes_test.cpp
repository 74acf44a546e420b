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
  EXPECT_THAT(At(1, 50), IsAbout(252, 0, 3));
  EXPECT_THAT(At(50, 50), IsAbout(127, 0, 128));

  EXPECT_THAT(At(105, 50), IsAbout(0, 0, 0));
  EXPECT_THAT(At(115, 50), IsAbout(255, 255, 255));

  EXPECT_THAT(At(14, 114), IsAbout(0, 0, 0));
  EXPECT_THAT(At(14, 150), IsAbout(255, 255, 255));

  EXPECT_THAT(At(150, 150), IsAbout(0, 0, 0));
  EXPECT_THAT(At(110, 150), IsAbout(121, 121, 121));
}

}  // namespace
}  // namespace VostDigital
