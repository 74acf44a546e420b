// The sample's profile page: the upload of a picture, the check of a CPF and the refresh, each of
// which says how it ended, one at a time.

#include <string>
#include <vector>

#include "engine/controls/button.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/graphics/texture.h"
#include "prefs/tavio_player_prefs.h"
#include "sample/sample_app_test.h"

namespace VostDigital::TavioStudio {
namespace {

// Each test starts on the profile page, which the constructor opens. Said reads the captions,
// IsUploadable and IsRemovable read the buttons, and Uploads counts what reached the server, so a
// test can compare what the page claims with what was sent.
class ProfilePageTest : public SampleAppTest {
 protected:
  ProfilePageTest() { Open("profile"); }

  // Writes a picture of 300 by 200 to disk and hands its path to the gallery, which answers the
  // press of the button before it. The picture is only chosen afterwards; sending it takes a click
  // on "Upload".
  void Pick() {
    Texture image(300, 200);
    packedFolder().Put("chosen.png", image.EncodeToPNG());
    Click("Choose");
    gallery().Choose(packedFolder().path() + "/chosen.png");
    Settle();
  }
  // The caption's text, or "blank" for the line that it keeps while it says nothing.
  static std::string Said(const std::string& caption) {
    const std::string& text = Find<Text>(caption).text();
    // Only a single space counts as blank. An empty text is returned as it is, and so fails a
    // comparison with "blank".
    return text == " " ? "blank" : text;
  }
  static bool IsUploadable() { return Find<Button>("Upload").interactable(); }
  static bool IsRemovable() { return Find<Button>("Remove").interactable(); }
  std::size_t Uploads() const { return server.Received("POST /tavio/player/v2/picture").size(); }
};

TEST_F(ProfilePageTest, TheUploadWaitsForAPictureAndSaysHowItWent) {
  EXPECT_FALSE(IsUploadable());
  EXPECT_FALSE(IsRemovable()) << "The server holds no picture.";
  // A press on the disabled button must send nothing. Settling first gives a request sent by
  // mistake the time to arrive before the count.
  Click("Upload");
  Settle();
  EXPECT_EQ(Uploads(), 0U);

  Pick();
  ASSERT_TRUE(IsUploadable());
  // A picture that is chosen but not yet uploaded can be removed too.
  EXPECT_TRUE(IsRemovable());
  Click("Upload");
  // Read straight after the click, before time advances, since the mark goes away once the upload
  // ends.
  EXPECT_TRUE(Find("Upload/Busy").activeSelf());
  ASSERT_TRUE(AdvanceUntil([] { return !Find("Upload/Busy").activeSelf(); }));
  EXPECT_EQ(Said("Uploaded"), AppState::GetI18n("sample.profile.upload.saved"));
  EXPECT_EQ(Uploads(), 1U);
  EXPECT_FALSE(IsUploadable()) << "It is the player's picture already.";

  // The same file chosen again counts as a new picture: the upload is offered once more, and the
  // word about the last one goes.
  Pick();
  EXPECT_TRUE(IsUploadable());
  EXPECT_EQ(Said("Uploaded"), "blank") << "The new picture is not saved yet.";
  server.setOnline(false);
  Click("Upload");
  ASSERT_TRUE(AdvanceUntil([] { return !Find("Upload/Busy").activeSelf(); }));
  EXPECT_EQ(Said("Uploaded"), AppState::GetI18n("sample.profile.upload.failed"));
  TakeErrors();

  server.setOnline(true);
  // The failed upload left one picture on the server and a newer one on the page. One removal
  // clears both, and the message of the failure with them.
  Click("Remove");
  Settle();
  EXPECT_FALSE(IsUploadable()) << "The server holds no picture now.";
  EXPECT_FALSE(IsRemovable());
  EXPECT_EQ(Said("Uploaded"), "blank");
}

// Offline the server keeps the picture, and so does the page, which says that it could not remove
// it. Nothing is sent later: the learner may press again. Once removed, the picture is gone from
// the page, which is all that there is to say.
TEST_F(ProfilePageTest, ARemovalThatTheServerDidNotTakeLeavesThePictureAndSaysSo) {
  Pick();
  Click("Upload");
  ASSERT_TRUE(AdvanceUntil([] { return !Find("Upload/Busy").activeSelf(); }));
  // Kept to compare the texture itself later: the failed removal must leave this very object on
  // the preview, not an equal one loaded again.
  const std::shared_ptr<Texture> picture = Find<RawImage>("Preview").texture();
  ASSERT_NE(picture, nullptr);

  server.setOnline(false);
  Click("Remove");
  EXPECT_TRUE(Find("Remove/Busy").activeSelf());
  ASSERT_TRUE(AdvanceUntil([] { return !Find("Remove/Busy").activeSelf(); }));
  Settle();
  EXPECT_EQ(Find<RawImage>("Preview").texture(), picture);
  EXPECT_TRUE(IsRemovable());
  EXPECT_EQ(Said("Uploaded"), AppState::GetI18n("sample.profile.remove.failed"));
  TakeErrors();

  server.setOnline(true);
  // Leaving and coming back builds the page's state anew, so the preview has to be awaited before
  // the second removal has anything to remove.
  Open("home");
  Open("profile");
  ASSERT_TRUE(AdvanceUntil([] { return Find<RawImage>("Preview").texture() != nullptr; }));
  Click("Remove");
  ASSERT_TRUE(AdvanceUntil([] { return !Find("Remove/Busy").activeSelf(); }));
  Settle();
  EXPECT_EQ(Find<RawImage>("Preview").texture(), nullptr);
  EXPECT_EQ(Said("Uploaded"), "blank");
}

// The cases share one session, and their order matters. The preference set in the third stays
// unsent through the fourth, and the last, which sets none, shows that the same refresh sends what
// was left over.
TEST_F(ProfilePageTest, TheRefreshIsBusyUntilItEndsAndThenSaysHowItWent) {
  struct Case {
    const char* name;
    bool online;
    bool unsent;
    std::string said;
    // Its post is held, not cut.
    bool isStalled = false;
  };
  const std::string done = AppState::GetI18n("sample.profile.refresh.done");
  const std::string unreached = AppState::GetI18n("sample.profile.refresh.unreached");
  const std::string awaited = AppState::GetI18n("sample.profile.refresh.awaited");
  for (const Case& refresh : {
           Case{"online", true, false, done},
           Case{"offline", false, false, unreached},
           Case{"a preference whose post is cut", true, true, unreached},
           Case{"a preference whose post is never answered", true, true, awaited, true},
           Case{"online again, and it is sent", true, false, done},
       }) {
    server.setOnline(refresh.online);
    if (refresh.unsent) {
      // The fault holds for each matching post, so a second try within the same refresh cannot get
      // through either.
      const Dev::Match post{.piece = "POST /tavio/player/v2/prefs", .times = Dev::Match::kAlways};
      // Drops the rule of the case before, so that the stalled post is not cut by the earlier
      // fault.
      server.ClearFaults();
      refresh.isStalled ? server.Stall(post) : server.Cut(post, Dev::When::BeforeActing);
      // An unsent preference gives the refresh something to post; without it the fault would have
      // nothing to act on.
      TavioPlayerPrefs::SetString("colour", "green");
    } else {
      server.ClearFaults();
    }
    Click("Refresh");
    EXPECT_TRUE(Find("Refresh/Busy").activeSelf()) << refresh.name;
    // The outcome of the case before must be gone as soon as the new refresh starts, or it could
    // be taken for the new one.
    EXPECT_EQ(Said("Refreshed"), "blank") << refresh.name;
    ASSERT_TRUE(AdvanceUntil([] { return !Find("Refresh/Busy").activeSelf(); }, 30))
        << refresh.name;
    EXPECT_EQ(Said("Refreshed"), refresh.said) << refresh.name;
    // In the last case this is false only because the preference left by the cases before has now
    // been sent.
    EXPECT_EQ(TavioPlayerPrefs::IsDirty(), refresh.unsent) << refresh.name;
    TakeErrors();
  }
}

TEST_F(ProfilePageTest, EachOutcomeTakesThePlaceOfTheLastOnALineKeptForIt) {
  const std::vector<std::string> captions{"Uploaded", "Checked", "Refreshed"};
  const auto saying = [&] {
    std::vector<std::string> said;
    for (const std::string& caption : captions) said.push_back(Said(caption));
    return said;
  };
  // Below the picture, which scrolls with them.
  const auto places = [&] {
    std::vector<float> heights;
    for (const char* below : {"Remove", "Cpf", "Refresh", "SignOut"}) {
      // Measured from the picture, so scrolling, which moves both, does not change the distance.
      heights.push_back(Find("Picture").worldRect().y - Find(below).worldRect().y);
    }
    return heights;
  };
  // Taken while the three captions are blank. If a caption took up room only once it spoke, the
  // parts below it would move and the later comparisons would fail.
  const std::vector<float> before = places();
  const std::string blank = "blank";

  Pick();
  server.setOnline(false);
  Click("Upload");
  ASSERT_TRUE(AdvanceUntil([] { return !Find("Upload/Busy").activeSelf(); }));
  EXPECT_EQ(saying(),
            (std::vector{AppState::GetI18n("sample.profile.upload.failed"), blank, blank}));
  EXPECT_EQ(places(), before);
  TakeErrors();

  server.setOnline(true);
  // The refresh must also clear the failed upload's message, although that belongs to another part
  // of the page.
  Click("Refresh");
  ASSERT_TRUE(AdvanceUntil([] { return !Find("Refresh/Busy").activeSelf(); }, 30));
  EXPECT_EQ(saying(),
            (std::vector{blank, blank, AppState::GetI18n("sample.profile.refresh.done")}));

  Click("Cpf/Input");
  Type("11144477735");
  PressKey(Key::Enter);
  // The check needs no server and no wait. The digits 111444777 give the sum 162, whose remainder
  // by 11 is 8, so the first check digit is 11 - 8 = 3; with it the sum is 204, the remainder 6
  // and the second digit 5.
  EXPECT_EQ(saying(), (std::vector{blank, AppState::GetI18n("sample.profile.cpf.valid"), blank}));
  EXPECT_EQ(places(), before);
}

}  // namespace
}  // namespace VostDigital::TavioStudio
