/*
 * Draws scenes in a real window of 200 by 200 pixels and compares single pixels with the colours
 * worked out by hand. Show puts up a scene, Grab takes a new picture after a change, and At reads
 * it with y counted from the bottom. The texture test needs no window: it checks the revision
 * numbers that change when a block is applied, on which the redrawing of tiled textures rests.
 */
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "window/window_test.h"

namespace VostDigital {
namespace {

TEST_F(WindowTest, DrawsInOrderThroughMasksGroupsAndTurns) {
  // Front is listed first but has the higher sorting order, so it covers Red's corner. Blue hangs
  // 30 past Red's top right corner and spans 70 to 130 both ways, of which the mask leaves the
  // part up to 100.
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
  // Black at half alpha over the white background gives 128.
  EXPECT_THAT(At(175, 175), IsAbout(128, 128, 128));
  // The bar turns about its bottom right corner at (190, 100), which makes it span 180 to 190
  // across and 20 to 100 up. Unturned it would lie above 100 and miss this point.
  EXPECT_THAT(At(185, 40), IsAbout(0, 255, 0));

  Find("Blue").SetActive(false);
  // With Blue gone, the point that it covered shows Red, whose 255 is multiplied by 0.5.
  Find<Image>("Red").CrossFadeColor({0.5f, 0.5f, 0.5f, 1}, 0.1f);
  Grab();
  EXPECT_THAT(At(90, 90), IsAbout(128, 0, 0));
}

TEST_F(WindowTest, ATextureIsUprightAndFollowsItsChanges) {
  Show("[{name: Picture, RawImage: {}}]");
  const auto texture = std::make_shared<Texture>(1, 2);
  // Row 0 is the bottom one: red is seen low in the window and the half-transparent black high up.
  // A picture drawn upside down would swap them.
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

// Of 600 by 520 texels, so that its last tiles are narrow: red grows to the right, green upwards.
std::shared_ptr<Texture> TiledGradient() {
  auto texture = std::make_shared<Texture>(600, 520);
  texture->tiled = true;
  for (int y = 0; y < 520; ++y) {
    for (int x = 0; x < 600; ++x) {
      texture->Row(y)[x] = {static_cast<std::uint8_t>(x * 255 / 599),
                            static_cast<std::uint8_t>(y * 255 / 519), 0, 255};
    }
  }
  texture->Apply();
  return texture;
}

// What decides which tiles are sent again.
TEST(TextureTest, AnAppliedBlockChangesOnlyTheTilesThatItTouches) {
  const auto texture = TiledGradient();
  // Lists the tiles row by row from row 0, so the mark for a tile stands at row * 3 + column in
  // the strings below.
  const auto revisions = [&] {
    std::vector<std::uint64_t> all;
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column)
        all.push_back(texture->TileRevision({column, row}));
    }
    return all;
  };
  const auto changed = [&](auto change) {
    const auto before = revisions();
    change();
    const auto after = revisions();
    std::string marks;
    for (std::size_t i = 0; i < before.size(); ++i) marks += before[i] == after[i] ? '.' : 'x';
    return marks;
  };
  EXPECT_EQ(texture->Tile({2, 2}), (RectInt{512, 512, 88, 8}));
  // Texels 255 and 256 lie on either side of the first border between tiles, so a block just two
  // wide touches two tiles.
  EXPECT_EQ(changed([&] { texture->Apply(RectInt{255, 0, 2, 1}); }), "xx.......");
  // The block reaches past the texture and is cut to its edge, which leaves the last tile. The
  // next one lies wholly outside and must change nothing.
  EXPECT_EQ(changed([&] { texture->Apply(RectInt{590, 515, 100, 100}); }), "........x");
  EXPECT_EQ(changed([&] { texture->Apply(RectInt{-10, -10, 5, 5}); }), ".........");
  EXPECT_EQ(changed([&] { texture->Apply(); }), "xxxxxxxxx");
  // Its tiles are new: none may stand for what was sent of it before.
  const auto old = revisions();
  // At 300 by 300 there are two tiles each way, and the block of one texel touches only the first.
  // The other three must have new numbers too, though no block was applied to them.
  texture->Resize(300, 300);
  texture->Apply(RectInt{0, 0, 1, 1});
  for (const Vector2Int tile : {Vector2Int{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    EXPECT_THAT(old, testing::Not(testing::Contains(texture->TileRevision(tile))));
  }

  // Without tiling the whole texture is one tile whatever its size, so even one texel renews all
  // of it.
  Texture plain(600, 520);
  EXPECT_EQ(plain.tileCount(), (Vector2Int{1, 1}));
  EXPECT_EQ(plain.Tile({0, 0}), (RectInt{0, 0, 600, 520}));
  const std::uint64_t before = plain.TileRevision({0, 0});
  plain.Apply(RectInt{0, 0, 1, 1});
  EXPECT_NE(plain.TileRevision({0, 0}), before);
}

TEST_F(WindowTest, ATiledTextureIsDrawnAsOnePictureAndFollowsAnAppliedBlock) {
  Show("[{name: Picture, RawImage: {}}]");
  const auto texture = TiledGradient();
  ASSERT_EQ(texture->tileCount(), (Vector2Int{3, 3}));
  Find<RawImage>("Picture").setTexture(texture);
  Grab();
  // Three texels a pixel across, and 2.6 up.
  const auto gradient = [](int x, int y) {
    // Pixel 85 shows texel 255, whose red is 255 * 255 / 599 = 108. The factor 2.6 is written as
    // 26 over ten times 519 to stay in whole numbers.
    return IsAbout(x * 3 * 255 / 599, y * 26 * 255 / 5190, 0);
  };
  // Tiles meet at 85.3 and 170.7 pixels across, and at 98.5 and 196.9 up.
  for (const int x : {0, 84, 85, 86, 87, 170, 171, 199}) {
    for (const int y : {0, 97, 98, 99, 100, 196, 197, 199}) {
      EXPECT_THAT(At(x, y), gradient(x, y)) << x << ", " << y;
    }
  }

  // Across the corner where four tiles meet.
  for (int y = 240; y < 280; ++y) {
    for (Color32& texel : texture->Row(y).subspan(236, 40)) texel = {0, 0, 255, 255};
  }
  texture->Apply(RectInt{236, 240, 40, 40});
  Grab();
  EXPECT_THAT(At(85, 98), IsAbout(0, 0, 255));
  EXPECT_THAT(At(80, 93), IsAbout(0, 0, 255));
  EXPECT_THAT(At(60, 60), gradient(60, 60));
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
        // The picture's own rows count from the top, where the text is anchored, so the last dark
        // row found is the depth of the ink and compares directly with the object's height.
        for (int x = 0; x < 200; ++x) lowestInk = qGray(picture.pixel(x, y)) < 128 ? y : lowestInk;
      }
      EXPECT_LT(lowestInk, object.size().y) << text << " at " << width;
      // The fitted height may not be much too large either: fewer than 16 pixels stay empty below
      // the ink.
      EXPECT_GT(lowestInk, object.size().y - 16) << text << " at " << width;
    }
  }
}

}  // namespace
}  // namespace VostDigital
