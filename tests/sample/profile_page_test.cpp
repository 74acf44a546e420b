// The sample's profile page: the upload of a picture, which says how it ended.

#include <string>

#include "engine/controls/button.h"
#include "engine/graphics/text.h"
#include "engine/graphics/texture.h"
#include "sample/sample_app_test.h"

namespace VostDigital::TavioStudio {
namespace {

class ProfilePageTest : public SampleAppTest {
 protected:
  ProfilePageTest() { Open("profile"); }

  void Pick() {
    Texture image(300, 200);
    packedFolder().Put("chosen.png", image.EncodeToPNG());
    Click("Choose");
    gallery().Choose(packedFolder().path() + "/chosen.png");
    Settle();
  }
  // The caption's text while it is shown, or "hidden".
  static std::string Said(const std::string& caption) {
    const SceneObject& shown = Find(caption);
    return shown.activeSelf() ? shown.GetComponent<Text>()->text() : "hidden";
  }
  static bool IsUploadable() { return Find<Button>("Upload").interactable(); }
  std::size_t Uploads() const { return server.Received("POST /tavio/player/v2/picture").size(); }
};

TEST_F(ProfilePageTest, TheUploadWaitsForAPictureAndSaysHowItWent) {
  EXPECT_FALSE(IsUploadable());
  Click("Upload");
  Settle();
  EXPECT_EQ(Uploads(), 0U);

  Pick();
  ASSERT_TRUE(IsUploadable());
  Click("Upload");
  EXPECT_TRUE(Find("Upload/Busy").activeSelf());
  ASSERT_TRUE(AdvanceUntil([] { return !Find("Upload/Busy").activeSelf(); }));
  EXPECT_EQ(Said("Uploaded"), AppState::GetI18n("sample.profile.upload.saved"));
  EXPECT_EQ(Uploads(), 1U);

  Pick();
  EXPECT_EQ(Said("Uploaded"), "hidden") << "The new picture is not saved yet.";
  server.setOnline(false);
  Click("Upload");
  ASSERT_TRUE(AdvanceUntil([] { return !Find("Upload/Busy").activeSelf(); }));
  EXPECT_EQ(Said("Uploaded"), AppState::GetI18n("sample.profile.upload.failed"));
  TakeErrors();

  server.setOnline(true);
  Click("Remove");
  Settle();
  EXPECT_FALSE(IsUploadable()) << "The server holds no picture now.";
  EXPECT_EQ(Said("Uploaded"), "hidden");
}

}  // namespace
}  // namespace VostDigital::TavioStudio
