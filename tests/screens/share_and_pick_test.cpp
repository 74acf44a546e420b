/*
 * Checks how a picture is shared, saved and picked, on a device whose shell, gallery, permissions,
 * clock and files the tests can read and set. The fixture puts one real picture and one broken
 * file into the data folder. The tests then press the sample's buttons, ask the picker directly
 * under different permissions and choices, and call the sample with no picture or with failing
 * files. A pick stays open until the gallery is told what was chosen, so the order is to ask,
 * choose, step a frame and only then look at the result.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/image.h"
#include "screens/gallery/picker_and_share_manager.h"
#include "screens/gallery/share_and_picker_sample.h"
#include "support/device/device_test.h"

namespace VostDigital::TavioStudio {
namespace {

using namespace testing;

// A busy picker, a cancel and a broken file all end in this error; a refused permission does not,
// since it gives no answer at all.
constexpr const char* kUnread = "Could not read texture from gallery.";

class ShareAndPickTest : public DeviceTest {
 protected:
  ShareAndPickTest() {
    // The width of 3 is how the tests recognise this picture later.
    dataFolder().Put("wide.png", Texture(3, 2).EncodeToPNG());
    dataFolder().Put("broken.png", "no picture");
  }

  std::string InData(const std::string& file) const { return dataFolder().path() + '/' + file; }

  // A click takes a frame or two after it, so that a name made in it is "202503040506070" and two
  // digits.
  void ClickAtTheFirstMillisecond(const std::string& path) {
    // From millisecond 1 the clock can run on for 98 more before the hundreds digit leaves 0,
    // which the expected name needs.
    clock().utcNow = *DateTime::From({2025, 3, 4, 5, 6, 7, 1}, DateTime::Kind::Utc);
    Click(path);
  }
};

TEST_F(ShareAndPickTest, ItsButtonsShareSaveAndPickThePicture) {
  Service<SceneManager>().LoadScene("ShareAndPick");
  Step();
  Step();
  const ShareAndPickerSample& sample = Find<ShareAndPickerSample>("ShareAndPick");
  // This copy of the pointer keeps the first picture for the comparisons, even once a pick has
  // replaced the sample's own.
  const std::shared_ptr<Texture> logo = sample.texture;
  ASSERT_NE(logo, nullptr);

  const std::string name = "202503040506070[0-9]{2}\\.jpg";
  ClickAtTheFirstMillisecond("Share");
  ASSERT_THAT(shell().shared, SizeIs(1));
  const SharedFiles& shared = shell().shared[0];
  ASSERT_THAT(shared.paths, ElementsAre(MatchesRegex(InData("tavio-cache/") + name)));
  EXPECT_EQ(shared.subject, "Subject");
  EXPECT_EQ(shared.text, "Body");
  EXPECT_EQ(dataFolder().Get(shared.paths[0]), logo->EncodeToJPG());

  ClickAtTheFirstMillisecond("Save");
  Step();
  ASSERT_THAT(gallery().images, SizeIs(1));
  // The saved picture is encoded at quality 85, the shared one above with no quality given, so the
  // two are compared with different bytes.
  EXPECT_EQ(gallery().images[0].bytes, logo->EncodeToJPG(85));
  EXPECT_EQ(gallery().images[0].album, "Tavio Player");
  EXPECT_THAT(gallery().images[0].fileName, MatchesRegex(name));
  EXPECT_THAT(TakeLog(LogLevel::Message), Contains("Debug was successfulTrue"));

  // The picker is left open on purpose: the save that follows must add nothing to the one image
  // already there.
  Click("Pick");
  Click("Save");
  Step();
  EXPECT_THAT(gallery().images, SizeIs(1)) << "It saved while the picker was open.";
  gallery().Choose(InData("wide.png"));
  Step();
  const std::shared_ptr<Texture>& shown = Find<RawImage>("Picture").texture();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->width(), 3);
  // Compares pointers: the sample and the screen hold the same texture, so a later share or save
  // takes what is shown.
  EXPECT_EQ(sample.texture, shown);
}

TEST_F(ShareAndPickTest, PickFileGivesNoPictureForACancelOrABadFileAndNoAnswerForARefusal) {
  // None means that the callback never ran, NoPicture that it ran with a null texture. The
  // optional around the pointer below keeps the two apart.
  enum class Answer { None, NoPicture, Picture };
  struct Case {
    const char* name;
    PermissionState permission;
    bool busy;
    // Null when the picker does not open.
    const char* chosen;
    Answer answer;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {"busy",
       PermissionState::Granted,
       true,
       nullptr,
       Answer::NoPicture,
       {"MediaPicker is busy.", kUnread}},
      {"denied",
       PermissionState::Denied,
       false,
       nullptr,
       Answer::None,
       {"The gallery's permission was denied."}},
      {"still to ask", PermissionState::ShouldAsk, false, nullptr, Answer::None, {}},
      {"cancelled", PermissionState::Granted, false, "", Answer::NoPicture, {kUnread}},
      {"unreadable", PermissionState::Granted, false, "broken.png", Answer::NoPicture, {kUnread}},
      {"a picture", PermissionState::Granted, false, "wide.png", Answer::Picture, {}},
  };
  for (const Case& test : cases) {
    permissions().states[Permission::Gallery] = test.permission;
    // This first pick, whose answer is ignored, occupies the gallery, so that the one under test
    // finds it busy.
    if (test.busy) gallery().Pick(MediaKind::Image, [](const std::string&) {});

    std::optional<std::shared_ptr<Texture>> answer;
    PickerAndShareManager().PickFile(true, [&](std::shared_ptr<Texture> picture) {
      EXPECT_FALSE(answer) << test.name << ": a second answer";
      answer = std::move(picture);
    });
    // An empty choice stands for a cancel and must stay empty; with the folder put before it, it
    // would be a path.
    if (test.chosen) gallery().Choose(*test.chosen ? InData(test.chosen) : "");
    Step();

    EXPECT_EQ(answer ? (*answer ? Answer::Picture : Answer::NoPicture) : Answer::None, test.answer)
        << test.name;
    EXPECT_EQ(TakeErrors(), test.errors) << test.name;
    if (test.answer == Answer::Picture) {
      EXPECT_EQ((*answer)->width(), 3);
      EXPECT_TRUE((*answer)->isReadable());
      EXPECT_FALSE((*answer)->hasMipChain);
    }
    // Ends the pick that kept the gallery busy, or the next case would find it occupied too.
    if (test.busy) gallery().Choose("");
    Step();
  }
  EXPECT_THAT(gallery().asked, Each(MediaKind::Image));
}

TEST_F(ShareAndPickTest, NothingIsHandedOnWithoutAPictureOrAFile) {
  LoadScene("- {name: Sample, ShareAndPickerSample: {}}");
  auto& sample = Find<ShareAndPickerSample>("Sample");
  sample.Share();
  sample.SaveToGallery();
  Step();
  EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre("There is no picture to share or save.",
                                                      "There is no picture to share or save."));

  sample.texture = std::make_shared<Texture>(2, 2);
  // Now there is a picture, but the files fail, so the share must end in one error before anything
  // reaches the shell.
  files().FailFrom(1);
  sample.Share();
  files().Heal();
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_THAT(shell().shared, IsEmpty());
  EXPECT_THAT(gallery().images, IsEmpty());
}

}  // namespace
}  // namespace VostDigital::TavioStudio
