// The sample's profile page: the upload of a picture and the refresh, each of which says how it
// ended.

#include <string>

#include "engine/controls/button.h"
#include "engine/graphics/text.h"
#include "engine/graphics/texture.h"
#include "prefs/tavio_player_prefs.h"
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

TEST_F(ProfilePageTest, TheRefreshIsBusyUntilItEndsAndThenSaysHowItWent) {
  struct Case {
    const char* name;
    bool online;
    bool unsent;
    std::string said;
  };
  const std::string done = AppState::GetI18n("sample.profile.refresh.done");
  const std::string unreached = AppState::GetI18n("sample.profile.refresh.unreached");
  for (const Case& refresh : {
           Case{"online", true, false, done},
           Case{"offline", false, false, unreached},
           Case{"a preference whose post is cut", true, true, unreached},
           Case{"online again, and it is sent", true, false, done},
       }) {
    server.setOnline(refresh.online);
    if (refresh.unsent) {
      server.Cut({.piece = "POST /tavio/player/v2/prefs", .times = Dev::Match::kAlways},
                 Dev::When::BeforeActing);
      TavioPlayerPrefs::SetString("colour", "green");
    } else {
      server.ClearFaults();
    }
    Click("Refresh");
    EXPECT_TRUE(Find("Refresh/Busy").activeSelf()) << refresh.name;
    EXPECT_EQ(Said("Refreshed"), "hidden") << refresh.name;
    ASSERT_TRUE(AdvanceUntil([] { return !Find("Refresh/Busy").activeSelf(); }, 30))
        << refresh.name;
    EXPECT_EQ(Said("Refreshed"), refresh.said) << refresh.name;
    EXPECT_EQ(TavioPlayerPrefs::IsDirty(), refresh.unsent) << refresh.name;
    TakeErrors();
  }
}

}  // namespace
}  // namespace VostDigital::TavioStudio
