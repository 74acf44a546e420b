#include "pages/controls/tavio_controls.h"
#include "support/device/device_test.h"

namespace VostDigital::TavioStudio {
namespace {

using TavioControlsTest = DeviceTest;

TEST_F(TavioControlsTest, TheCommaKeyIsTheDecimalPointOfADecimalField) {
  LoadScene(R"(
- name: Field
  Canvas: {}
  TavioRawImage: {}
  TavioInputField: {textComponent: Text, contentType: DecimalNumber}
  children: [{name: Text, TavioText: {}}]
)");
  auto& field = Find<TavioInputField>("Field");
  Click("Field");
  Type("3,5,2");
  EXPECT_EQ(field.text(), "3.52");
  field.setContentType(InputField::ContentType::Standard);
  Type(",");
  EXPECT_EQ(field.text(), "3.52,");
}

TEST_F(TavioControlsTest, TheSceneOfControlsIsWiredUp) {
  Service<SceneManager>().LoadScene("Controls");
  Step();
  const auto& said = Find<Text>("Said").text();
  Tap("Locked");
  EXPECT_EQ(said, "Try any of them.");
  Tap("Lock");
  Tap("Locked");
  EXPECT_EQ(said, "Unlocked and pressed.");

  Tap("Ask");
  EXPECT_TRUE(Find("Dialog").activeSelf());
  PressKey(Key::Escape);
  EXPECT_FALSE(Find("Dialog").activeSelf());

  Tap("Again");
  Drag("Fern", Find("Plants").position() - Find("Fern").position());
  EXPECT_EQ(Find("Fern").parent(), &Find("Plants"));
  Tap("Again");
  EXPECT_EQ(Find("Fern").parent(), &Find("Words"));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
