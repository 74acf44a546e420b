/*
 * Drives two controls as a user would, by clicks and typed keys. The first test types commas into
 * an input field under two content types; the second clicks a picture whose page has no content
 * for it and checks that nothing is shared.
 */
#include "pages/controls/tavio_controls.h"
#include "support/app/app_test.h"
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
  // The first comma becomes the point and the second is dropped, as the number already has one.
  Type("3,5,2");
  EXPECT_EQ(field.text(), "3.52");
  // The change of type keeps the text, and from here a comma is typed as itself.
  field.setContentType(InputField::ContentType::Standard);
  Type(",");
  EXPECT_EQ(field.text(), "3.52,");
}

using TavioSharingTest = AppTest;

TEST_F(TavioSharingTest, APictureWithoutItsContentIsNotShared) {
  PageCollection pages{1, {TestPage{.node = 1}.Build()}};
  app().setPageCollection(std::make_shared<PageCollection>(pages));
  LoadScene(R"(
- Canvas: {}
  children:
    - name: Image
      TavioImage: {}
      TavioButton: {onClick: self.Share}
      TemplateObjectBehaviour:
        id: 1
        propertyCollection:
          - {propertySource: self@TavioImage, propertyName: sprite, propertyType: CorvaEngine.Sprite}
)");
  app().LoadPageByNode(1, {});
  Settle();
  Click("Image");
  // The page of node 1 was built without objects, so object 1 has nothing to share and the click
  // ends in this error.
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre(
                  "Could not find content/page data. Make sure the content is set in server."));
  EXPECT_THAT(shell().opened, testing::IsEmpty());
}

}  // namespace
}  // namespace VostDigital::TavioStudio
