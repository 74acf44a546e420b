/*
 * Checks texts, buttons, sliders, lists and images by the values, tints and geometry they end up
 * with, not by drawn pixels. The tests of meshes show a new scene for each setting and call
 * BuildMesh themselves. Where a tint or a layout takes time, Settle has to run before it is read.
 */
#include "engine/graphics/raycast.h"
#include "uiext/controls/improved_controls.h"
#include "uiext/controls/selectable_additionals.h"
#include "uiext/graphics/gradient_graphic.h"
#include "uiext/graphics/improved_image.h"
#include "uiext/graphics/improved_text.h"
#include "uiext/ui_library_test.h"

namespace VostDigital::Libs::UIExtensions {
namespace {

using testing::ElementsAre;
using ControlsTest = UiLibraryTest;

TEST_F(ControlsTest, TextsShowTypedValuesTheInvariantWay) {
  Show("  - {name: Text, ImprovedText: {}}");
  auto& text = Find<ImprovedText>("Text");
  // Parts of a second are cut off, not rounded. Hours appear from 3600 s on and do not wrap at 24:
  // 442,800 s are 123 hours.
  const std::pair<double, std::string> spans[] = {
      {3599.9, "59:59"}, {3600, "01:00:00"}, {-5, "-00:05"}, {442'800, "123:00:00"}};
  for (const auto& [seconds, shown] : spans) {
    text.SetFromTimeSpan(TimeSpan::FromSeconds(seconds));
    EXPECT_EQ(text.text(), shown);
  }
  // The day comes first: this is 4 March.
  text.SetFromDateTime(*DateTime::From({2021, 3, 4, 5, 6, 7}));
  EXPECT_EQ(text.text(), "04/03/2021 05:06:07");
  // Seven significant digits are kept, so the last one is rounded.
  text.SetFromFloat(12345678);
  EXPECT_EQ(text.text(), "1.234568E+07");
}

TEST_F(ControlsTest, AColourThatDoesNotParseIsLoggedAndChangesNothing) {
  Show(R"(
  - name: Button
    ImprovedImage: {}
    ImprovedButton: {onClick: [self.SetColor: "#12345", self.SetColorToAllTexts: "#FF000080"]}
    children: [{name: Hidden, active: false, Text: {}}]
)");
  // Five digits do not parse, but the second action still runs, and it reaches the text of the
  // inactive child too. Its last two digits are the alpha, 0x80 or 128.
  Click("Button");
  EXPECT_THAT(TakeErrors(), ElementsAre("Unable to convert the HTML color string \"#12345\"."));
  EXPECT_EQ(Find<Image>("Button").color(), Color::White());
  EXPECT_EQ(ToColor32(Find<Text>("Hidden").color()), (Color32{255, 0, 0, 128}));
}

TEST_F(ControlsTest, SlidesAndListsAnnounceTheirBeginningAndEnd) {
  Show(R"(
  - name: Slider
    use: widgets/slider
    rect: {anchors: bottom-edge, size: [0, 48]}
    ImprovedSlider: {onValueChanged: {Log.DebugLog: moved}, OnBeginSlide: {Log.DebugLog: begin},
                     OnEndSlide: {Log.DebugLog: end}}
  - use: widgets/dropdown
    rect: {anchors: top-edge, size: [0, 48]}
    ImprovedDropdown: {options: [a, b], OnDropdownOpened: {Log.DebugLog: opened},
                       OnDropdownClosed: {Log.DebugLog: closed}}
)");
  // The press already moves the value, and Escape ends the slide while the pointer is down. The
  // release that follows must not report a second end.
  Press("Slider");
  PressKey(Key::Escape);
  EXPECT_EQ(Said(), "moved begin end");
  Find<ImprovedSlider>("Slider").setInteractable(false);
  Release();
  Tap("Slider");
  EXPECT_EQ(Said(), "");

  Tap("Dropdown");
  EXPECT_TRUE(Find<ImprovedDropdown>("Dropdown").isOpen());
  PressKey(Key::Escape);
  EXPECT_EQ(Said(), "opened closed");
}

TEST_F(ControlsTest, AdditionalsTintAWholeControlAndCapAPanel) {
  Show(R"(
  - name: Panel
    Image: {}
    Button: {}
    LayoutElementAdditionals: {canvas: Log, maxWidth: 300}
    SelectableAdditionals: {transition: ObjectTint, graphicContainer: Label,
                            colorBlock: {pressedColor: red, disabledColor: black}}
    children: [{name: Label, Text: {}, SelectableAdditionals: {}}]
)");
  // Label has no control whose state the component could follow, so it does not stay there.
  EXPECT_EQ(Find("Label").GetComponent<SelectableAdditionals>(), nullptr);
  Press("Panel");
  Settle();
  // The tint goes to the container's text and leaves the panel's own image white.
  EXPECT_EQ(Find<Text>("Label").tint(), Color::Red());
  EXPECT_EQ(Find<Image>("Panel").tint(), Color::White());
  Find<Button>("Panel").setInteractable(false);
  Release();
  Settle();
  EXPECT_EQ(Find<Text>("Label").tint(), Color::Black());

  // The cap takes 300 of the 400 units and centres them, which leaves 50 on each side. A stage 200
  // wide is below the cap and gets filled.
  EXPECT_EQ(Find("Panel").worldRect(), (Rect{50, 0, 300, 400}));
  Service<Stage>().Resize({200, 100});
  Settle();
  EXPECT_EQ(Find("Panel").worldRect(), (Rect{0, 0, 200, 100}));
}

TEST_F(ControlsTest, CollidersAndAlphaNarrowWhereAnImageIsTouched) {
  Show(R"(
  - name: Image
    ImprovedImage: {raycastAlphaThreshold: 0.5}
    CircleCollider2D: {radius: 50}
    PolygonCollider2D: {points: [[100, 100], [200, 100], [200, 200]]}
)");
  const auto texture = std::make_shared<Texture>(2, 1);
  texture->Row(0)[1] = {};
  Find<Image>("Image").setSprite(Sprite::Of(texture));
  // A point hits if one of the colliders holds it and the texture is opaque enough there. The
  // centre is (200, 200): 220 and 180 are both in the circle but on different texels, and 260 is
  // beyond its radius. (390, 320) is (190, 120) from the centre, inside the triangle.
  const std::pair<Vector2, bool> cases[] = {
      {{220, 200}, true}, {{180, 200}, false}, {{260, 200}, false}, {{390, 320}, true}};
  for (const auto& [point, hit] : cases) EXPECT_EQ(!RaycastAll(point).empty(), hit) << point.x;
}

TEST_F(ControlsTest, ARawImageShowsItsPlaceholderWhileItHasNoTexture) {
  Show("  - {name: Picture, ImprovedRawImage: {}}");
  auto& image = Find<ImprovedRawImage>("Picture");
  EXPECT_EQ(image.mainTexture(), nullptr);
  const auto placeholder = std::make_shared<Texture>(1, 1);
  const auto picture = std::make_shared<Texture>(2, 2);
  image.setPlaceholder(placeholder);
  EXPECT_EQ(image.mainTexture(), placeholder);
  image.setTexture(picture);
  EXPECT_EQ(image.mainTexture(), picture);
  image.setTexture(nullptr);
  EXPECT_EQ(image.mainTexture(), placeholder);
}

TEST_F(ControlsTest, RoundedMeshesHaveTheirRingsAndNoSettingBreaksThem) {
  // The numbers are vertices and triangles. A filled shape is a centre and a ring: 1 + 120
  // vertices, 120 triangles. Each smoothing ring adds two triangles a point, so 1 + 2 * 112
  // vertices make 3 * 112 triangles. A border has no centre: two rings of 40 make 80 triangles,
  // three make 160. The out-of-range settings at the end still give rings of 8.
  const std::tuple<std::string, std::size_t, std::size_t> cases[] = {
      {"cornerPercentage: 0.5", 121, 120},
      {"cornerPercentage: 0.5, antiAliasing: 2", 225, 336},
      {"cornerCalc: Absolute, cornerAbsolute: 10, border: 4", 80, 80},
      {"cornerCalc: Absolute, cornerAbsolute: 10, border: 4, antiAliasing: 1, invert: true", 120,
       160},
      {"cornerPercentage: 1e30, customResolution: 1", 9, 8},
      {"cornerPercentage: -1, antiAliasing: 500", 17, 24},
  };
  for (const auto& [settings, vertices, triangles] : cases) {
    Show(
        "  - {name: Shape, rect: {anchors: top, size: [100, 60]}, GradientGraphic: {},"
        "     ImprovedImage: {shape: RoundedSquare, " +
        settings + "}}");
    const MeshBuilder mesh = Find<Image>("Shape").BuildMesh();
    EXPECT_EQ(mesh.vertices.size(), vertices) << settings;
    EXPECT_EQ(mesh.indices.size(), triangles * 3) << settings;
    // Huge settings must not lead to infinite or undefined positions.
    for (const auto& vertex : mesh.vertices)
      ASSERT_TRUE(std::isfinite(vertex.position.magnitude()));
  }
}

TEST_F(ControlsTest, AGradientRunsFromCornerToCorner) {
  // The red of the bottom-left, top-left, top-right and bottom-right corners.
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"GradientGraphic: {}", {0, 255, 255, 0}},
      {"GradientGraphic: {direction: Horizontal}", {255, 255, 0, 0}},
      {"GradientGraphic: {direction: Diagonal}", {128, 255, 128, 0}},
      {"GradientGraphic: {direction: Antidiagonal}", {0, 128, 255, 128}},
      {"GradientGraphic: {}, rect: {anchors: top-edge}", {255, 255, 255, 255}},
  };
  // A diagonal passes two corners half way, at 128. With only the top edge as its anchors the last
  // quad has no height, and takes the first colour throughout.
  for (const auto& [settings, expected] : cases) {
    Show("  - {name: Quad, Image: {}, " + settings + "}");
    std::vector<int> reds;
    for (const auto& vertex : Find<Image>("Quad").BuildMesh().vertices)
      reds.push_back(vertex.color.r);
    EXPECT_EQ(reds, expected) << settings;
  }
}

}  // namespace
}  // namespace VostDigital::Libs::UIExtensions
