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

}  // namespace
}  // namespace VostDigital::TavioStudio
