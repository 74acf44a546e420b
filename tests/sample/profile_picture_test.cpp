/*
 * Checks how a chosen picture is cut to a square, and how it then travels to the server and back.
 * The first test calls the cut directly on banded images, where a red pixel at a corner shows that
 * the wrong part was kept. The second runs the component on a small page: choosing uploads,
 * loading the page again shows the stored picture, and removing deletes it and asks once more.
 */
#include "sample/scripts/profile_picture.h"

#include <QColor>
#include <QImage>

#include "engine/graphics/texture.h"
#include "support/server/server_test.h"

namespace VostDigital::TavioStudio {
namespace {

using Sample::ProfilePicture;

// The preview's visibility follows the component's two events alone, so a test can read from it
// which of them was raised last.
constexpr const char* kPage = R"(
- name: Page
  Canvas: {}
  ProfilePicture: {preview: Preview, OnShown: {Preview.SetActive: true}, OnNone: {Preview.SetActive: false}}
  children: [{name: Preview, RawImage: {}}]
)";

// Green, with red bands a quarter deep on the long sides: what squaring must cut away.
std::shared_ptr<Texture> Banded(int width, int height) {
  QImage image(width, height, QImage::Format_RGBA8888);
  image.fill(Qt::green);
  const bool wide = width > height;
  // At 1000 by 500 the band is 250, so columns 250 to 749 stay green: just the middle square of
  // 500.
  const int band = (wide ? width : height) / 4;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int along = wide ? x : y, length = wide ? width : height;
      if (along < band || along >= length - band) image.setPixelColor(x, y, Qt::red);
    }
  }
  return std::make_shared<Texture>(std::move(image));
}

bool IsGreen(const Texture& texture, int x, int y) {
  // The match is exact, so a pixel blended with a little red at the edge of the cut fails too.
  return texture.image().pixelColor(x, y) == QColor(Qt::green);
}

TEST(ProfilePictureSquare, KeepsTheMiddleAtTheSideAndLeavesTheOriginal) {
  struct Case {
    int width, height;
  };
  // Each case is twice as long as it is deep, wide or tall, because only then do two bands of a
  // quarter leave exactly a square.
  for (const Case c : {Case{1000, 500}, Case{300, 600}, Case{2000, 1000}, Case{1024, 512}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    const auto original = Banded(c.width, c.height);
    const auto square = ProfilePicture::Square(original, ProfilePicture::kSide);
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->width(), ProfilePicture::kSide);
    EXPECT_EQ(square->height(), ProfilePicture::kSide);
    const int last = ProfilePicture::kSide - 1;
    // The corners lie nearest to the bands, so a cut that is off to either side shows there first.
    for (const auto [x, y] : {std::pair{0, 0}, std::pair{last, last}, std::pair{0, last}}) {
      EXPECT_TRUE(IsGreen(*square, x, y)) << x << "," << y;
    }
    EXPECT_EQ(original->width(), c.width);
  }
  const auto plain = std::make_shared<Texture>(256, 256);
  EXPECT_EQ(ProfilePicture::Square(plain, 64)->width(), 64);
  // No picture gives no picture, without a failure.
  EXPECT_EQ(ProfilePicture::Square(nullptr, 64), nullptr);
}

// Both helpers look the component up at each call, since the test loads the scene twice and a
// reference kept from the first would be to the old page.
class ProfilePictureTest : public ServerTest {
 protected:
  ProfilePicture& picture() { return *Find("Page").GetComponent<ProfilePicture>(); }
  const RawImage& preview() { return *Find("Preview").GetComponent<RawImage>(); }
};

TEST_F(ProfilePictureTest, AChosenPictureIsShownAndUploadedSquareAndRemovingAsksAgainAfterwards) {
  LoadScene(kPage);
  Settle();
  EXPECT_FALSE(Find("Preview").activeSelf());
  TakeErrors();

  packedFolder().Put("wide.png", Banded(600, 300)->EncodeToPNG());
  picture().Choose();
  gallery().Choose(packedFolder().path() + "/wide.png");
  Settle();
  // Nothing but the choice was made, so the upload that arrives here was started by it.
  LetRequestsArrive();
  EXPECT_TRUE(Find("Preview").activeSelf());
  ASSERT_NE(preview().texture(), nullptr);
  const auto uploaded = Texture::Decode(server.Received("/picture").back().Part("file").content);
  EXPECT_EQ(uploaded->width(), ProfilePicture::kSide);

  LoadScene(kPage);
  Settle();
  EXPECT_TRUE(Find("Preview").activeSelf());
  EXPECT_EQ(preview().texture()->height(), ProfilePicture::kSide);

  // Forgets the upload and the earlier fetches, so that the two requests counted below belong to
  // the removal.
  server.ForgetReceived();
  picture().Remove();
  Settle();
  // The GET follows the DELETE, so it gets a round of its own.
  Settle();
  EXPECT_FALSE(Find("Preview").activeSelf());
  EXPECT_EQ(preview().texture(), nullptr);
  const auto asked = server.Received("/picture");
  ASSERT_EQ(asked.size(), 2U);
  EXPECT_TRUE(asked[0].verb == "DELETE") << asked[0].line();
  EXPECT_TRUE(asked[1].verb == "GET") << asked[1].line();
  // The 404 is how the page learns that no picture is left.
  EXPECT_EQ(TakeErrors().back(), "DownloadPlayerPicture response: 404");
}

}  // namespace
}  // namespace VostDigital::TavioStudio
