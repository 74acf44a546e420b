/*
 * Tests the profile picture from the gallery to the server and back: a picked image is cut to a
 * square of 256, previewed, uploaded, downloaded and deleted. The tests watch both the preview
 * texture and the requests that the development server recorded.
 */
#include "screens/screens_test.h"
#include "screens/welcome/edit_player_picture_behaviour.h"

namespace VostDigital::TavioStudio {
namespace {

using namespace testing;

class ProfilePictureTest : public ScreensTest {
 protected:
  ProfilePictureTest() {
    SignIn(kUser);
    LoadScene(R"(
- Canvas: {}
  EditPlayerPictureBehaviour: {preview: Face}
  name: Profile
  children:
    - {name: Face, RawImage: {}})");
  }

  static EditPlayerPictureBehaviour& screen() {
    return Find<EditPlayerPictureBehaviour>("Profile");
  }
  static const std::shared_ptr<Texture>& shown() { return Find<RawImage>("Face").texture(); }

  void Pick(const Texture& image) {
    packedFolder().Put("chosen.png", image.EncodeToPNG());
    // The gallery must be opened before the choice is made, as the choice answers that request.
    screen().PickFromGallery();
    gallery().Choose(packedFolder().path() + "/chosen.png");
    Advance(1);
  }

  // The requests for the player's picture, such as "DELETE".
  std::vector<std::string> Asked() const {
    std::vector<std::string> methods;
    for (const auto& request : server.Received("player/v2/picture")) {
      methods.push_back(request.verb);
    }
    return methods;
  }
};

// White where the middle square is, red around it.
std::shared_ptr<Texture> Marked(int width, int height) {
  auto image = std::make_shared<Texture>(width, height);
  std::vector<Color> pixels;
  const int side = std::min(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Compares doubled pixel centres, which keeps the arithmetic in whole numbers. For 1000 by
      // 500 the side is 500, so x from 250 (-499) to 749 (499) is white, and 249 (-501) is red.
      const bool inMiddle =
          std::abs(2 * x + 1 - width) < side && std::abs(2 * y + 1 - height) < side;
      pixels.push_back(inMiddle ? Color::White() : Color::Red());
    }
  }
  image->SetPixels(pixels);
  return image;
}

TEST_F(ProfilePictureTest, KeepsTheMiddleSquare) {
  for (const auto& [width, height] :
       std::vector<std::pair<int, int>>{{1000, 500}, {300, 600}, {256, 256}, {100, 100}}) {
    const std::shared_ptr<Texture> original = Marked(width, height);
    const std::shared_ptr<Texture> square = EditPlayerPictureBehaviour::Squared(original);
    EXPECT_EQ(square->width(), 256) << width << 'x' << height;
    EXPECT_EQ(square->height(), 256) << width << 'x' << height;
    // A single red or blended pixel would mean that the cut was off the middle or took in its
    // surroundings.
    EXPECT_THAT(square->GetPixels(), Each(Color::White())) << width << 'x' << height;
    EXPECT_EQ(original->width(), width);
  }
}

TEST_F(ProfilePictureTest, UploadsWhatWasPickedAndFetchesItAgainAfterADelete) {
  screen().UploadPicture();
  Advance(1);
  EXPECT_THAT(Asked(), IsEmpty()) << "Nothing has been picked yet.";

  Pick(*Marked(1000, 500));
  ASSERT_NE(shown(), nullptr);
  EXPECT_EQ(shown()->width(), 256);
  screen().UploadPicture();
  Advance(1);
  const std::vector<Dev::FormPart> sent = server.Received("player/v2/picture").at(0).form;
  ASSERT_THAT(sent, SizeIs(1));
  EXPECT_EQ(sent[0].name, "file");
  // The chosen file was a PNG, so the picture is encoded again for the upload.
  EXPECT_EQ(sent[0].contentType, "image/jpeg");
  EXPECT_THAT(sent[0].filename, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_EQ(Texture::Decode(sent[0].content)->width(), 256);

  screen().DownloadPicture();
  Advance(1);
  const std::shared_ptr<Texture> uploaded = shown();
  ASSERT_NE(uploaded, nullptr);

  // Drops the upload and the download from the record, so that the list below starts with the
  // delete.
  server.ForgetReceived();
  // With the answer to the delete held back, a download sent without waiting for it would show up
  // in the list. The old picture stays until the server has answered.
  server.Stall({"DELETE"});
  screen().DeletePicture();
  Advance(1);
  EXPECT_THAT(Asked(), ElementsAre("DELETE")) << "The download went beside the delete.";
  EXPECT_EQ(shown(), uploaded);
  server.Release();
  Advance(1);
  EXPECT_THAT(Asked(), ElementsAre("DELETE", "GET"));
  // The download that follows the delete finds no picture, and that clears the preview too.
  EXPECT_EQ(shown(), nullptr);
  EXPECT_EQ(screen().picture(), nullptr);
}

}  // namespace
}  // namespace VostDigital::TavioStudio
