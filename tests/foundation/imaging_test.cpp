/*
 * Checks texture operations, colour mixing and the blur against small results worked out by hand
 * or by a slower plain method. TextureOf turns rows of letters into a texture and PictureOf turns
 * one back, so that moved pixels can be compared as text. BoxPass is the independent reference for
 * the blur and runs in pairs, because each pass also transposes the picture. The texture
 * operations return a texture reference, which lets the tests nest them.
 */
#include <gmock/gmock.h>

#include "foundation/imaging/color_operations.h"
#include "foundation/imaging/gaussian_blur.h"
#include "foundation/imaging/texture_operations.h"

namespace VostDigital::TavioStudio::ExtensionUtils {
namespace {

using testing::ElementsAre;
using Picture = std::vector<std::string>;

// A letter a pixel, in its red channel, as seen on screen; a dot is transparent.
std::shared_ptr<Texture> TextureOf(const Picture& rows) {
  auto texture = std::make_shared<Texture>(rows[0].size(), rows.size());
  // Row 0 is at the bottom, so the first string goes to the highest row.
  for (int y = texture->height(); const std::string& row : rows) {
    std::ranges::transform(row, texture->Row(--y).begin(),
                           [](char c) { return Color32{static_cast<std::uint8_t>(c)}; });
  }
  return texture;
}

Picture PictureOf(Texture& texture) {
  Picture rows;
  for (int y = texture.height() - 1; y >= 0; --y) {
    rows.emplace_back();
    for (const Color32 pixel : texture.Row(y))
      rows.back() += pixel.a ? static_cast<char>(pixel.r) : '.';
  }
  return rows;
}

TEST(TextureOperationsTest, MovePixelsAsSeenOnScreen) {
  // Expanding to 6 by 3 puts two spare columns left, one right and the spare row on top. Crop and
  // Extent keep the middle column, b, when the width falls to 1, and a crop wholly outside leaves
  // no rows.
  const std::pair<std::function<Texture&(Texture&)>, Picture> cases[] = {
      {Transpose, {"ad", "be", "cf"}},
      {Rotate90, {"da", "eb", "fc"}},
      {Rotate180, {"fed", "cba"}},
      {Rotate90CC, {"cf", "be", "ad"}},
      {[](auto& t) -> auto& { return Crop(t, RectInt{-10, -10, 2, 99}); }, {"ab", "de"}},
      {[](auto& t) -> auto& { return Crop(t, 2, 1); }, {"ab"}},
      {[](auto& t) -> auto& { return Crop(t, 9, 9, 9, 9); }, {}},
      {[](auto& t) -> auto& { return Expand(t, 6, 3); }, {"......", "..abc.", "..def."}},
      {[](auto& t) -> auto& { return Extent(t, 1, 3); }, {".", "b", "e"}},
      {[](auto& t) -> auto& { return ScalePoint(t, 7, 1); }, {"ddeefff"}},
      {[](auto& t) -> auto& { return ScaleBilinear(t, 2, 3); }, {"bc", "cd", "de"}},
      {[](auto& t) -> auto& { return ScaleBilinear(Crop(t, 1, 1), 2.0f); }, {"bb", "bb"}},
  };
  for (const auto& [operation, expected] : cases) {
    EXPECT_EQ(PictureOf(operation(*TextureOf({"abc", "def"}))), expected);
  }
}

TEST(TextureOperationsTest, RecolourACopyAndLeaveAnUnreadableTextureAlone) {
  const auto original = std::make_shared<Texture>(1, 1);
  Fill(*original, {1, 0.5f, 0, 0.2f}, false);
  const auto copy = Duplicate(original);
  InvertAlpha(TintAdditive(TintMultiply(*copy, {0.2f, 1, 1, 0}), {0, 1, 0, 1}));
  // Red is 255 * 0.2 = 51. Alpha 51 becomes 255 - 51 = 204 only if neither tint touches it, though
  // theirs are 0 and 1.
  EXPECT_EQ(copy->Row(0)[0], (Color32{51, 255, 0, 204}));
  // The copy lies on top: alpha is 0.8 + 0.2 * 0.2 = 0.84, or 214, and red is (0.2 * 0.8 + 1 *
  // 0.04) / 0.84 = 0.238, or 61.
  EXPECT_EQ(AlphaBlend(*original, *copy).Row(0)[0], (Color32{61, 249, 0, 214}));

  const auto revision = MakeNoLongerReadable(*original).revision();
  // An unchanged revision shows that none of the three calls wrote to the texture.
  EXPECT_EQ(Rotate90(Fill(Extent(*original, 4, 4), Color::Red())).revision(), revision);
  EXPECT_EQ(Duplicate(original), original);
}

TEST(ColorOperationsTest, ConvertAndMix) {
  const std::pair<Color, const char*> cases[] = {
      {ComplimentaryRGB(Color::Red()), "00FFFFFF"},
      {ComplimentaryRGB(Color::Red(), -1 / 3.0f), "0000FFFF"},
      {ComplimentaryRYB(Color::Red()), "00FF00FF"},
      {FromHSV(ToHSV(Color32{200, 30, 90, 128})), "C81E5A80"},
      {FromRYBColorSpace(Color(), ToRYBColorSpace(Color32{200, 120, 40})), "C87828FF"},
      {FromRYBRepresentedInRGBColorSpace(Color(), {1, 1, 0, 1}), "00FF00FF"},
      {Brighter(Color{0.2f, 0.2f, 0.2f, 0.2f}), "66666633"},
      {Darker(Color::White(), 2), "000000FF"},
      {AlphaBlend(Color::Clear(), Color::Clear()), "00000000"},
  };
  for (const auto& [color, expected] : cases) EXPECT_EQ(ToHtmlStringRGBA(color), expected);
}

// The plain mean of each pixel of a square of `side` pixels and the `box` around it in its row,
// the edge pixels repeated beyond it. The rows are written as columns.
std::vector<int> BoxPass(const std::vector<int>& source, int side, int box) {
  std::vector<int> blurred(source.size());
  for (int i = 0; i < side * side; ++i) {
    const int y = i / side, x = i % side;
    int sum = 0;
    // An odd box of 3 covers x - 1 to x + 1. An even one would add up one pixel more than it is
    // divided by.
    for (int k = x - box / 2; k <= x + box / 2; ++k) {
      sum += source[y * side + std::clamp(k, 0, side - 1)];
    }
    blurred[x * side + y] = std::lrint(1.0 * sum / box);
  }
  return blurred;
}

TEST(GaussianBlurTest, MatchesThePlainBoxMeansAtAnyRadius) {
  EXPECT_THAT(GaussianBlur::boxesForGauss(1), ElementsAre(1, 1, 3));
  EXPECT_THAT(GaussianBlur::boxesForGauss(3), ElementsAre(5, 5, 7));

  constexpr int kSide = 70;
  // A radius of 100 reaches past both edges of the picture from any pixel.
  for (const int radial : {1, 4, 100}) {
    Texture texture(kSide, kSide);
    std::vector<int> plain(kSide * kSide);
    for (int i = 0; i < kSide * kSide; ++i) {
      plain[i] = texture.Row(i / kSide)[i % kSide].g = i * i % 251;
    }
    for (const int box : GaussianBlur::boxesForGauss(radial)) {
      // The second pass blurs the columns and turns the picture upright again.
      for (int pass = 0; pass < 2; ++pass) plain = BoxPass(plain, kSide, box);
    }

    GaussianBlur::Blur(texture, radial);
    for (int i = 0; i < kSide * kSide; ++i) {
      ASSERT_EQ(texture.Row(i / kSide)[i % kSide],
                (Color32{0, static_cast<std::uint8_t>(plain[i])}))
          << "pixel " << i << " at " << radial;
    }
  }
}

}  // namespace
}  // namespace VostDigital::TavioStudio::ExtensionUtils
