#include "foundation/text/base64.h"
#include "server/client_test.h"

namespace VostDigital::TavioStudio {
namespace {

using namespace std::string_literals;
using Dev::FormPart;
using testing::ElementsAre;

// Mono, 8000 Hz, 16 bits: the samples 0, 0.5, -0.5 and 0.
const std::string kWav =
    "RIFF\x2C\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x80\x3E\0\0\2\0\x10\0"
    "data\x08\0\0\0\0\0\0\x40\0\xC0\0\0"s;

// A fifth of a second of a tone at 8000 Hz, as Base64.
constexpr const char* kMp3 =
    "/+MYxAALsJbNGUgAAODP//wHd3d3v4RERP93e/0ksOwVgLgvD8+oIHMTh/gg67l/DHAb9IY4DfznT7ulAwgwAAMi8TRj"
    "/l0g/+MYxAwQAPrEUZQoACTRAv8QmHJA1gIG500ACtDQlMDSHR3gKAIAiQeD3/4RAEARIPB4od/wkDQlCQNf+JQkDRX/"
    "/pc9z8DA/+MYxAcNGM4sAZdQAHoPIA2neqIAxCIJwgYEYI0gZnZgYgYRyE4wMFLEiAMogwpAMD5CKoIXwOt4Rur//995"
    "qMx6Nxr//+Z1/+MYxA0QWSa8AZo4APKAX0f1uXwCZ2XFbDoGyZNnXmXOLXML/Rjz3YAoAUICIjCv/Mu/nDUoAiZ3/qLN"
    "CSW//jE1xCfPo3gq/+MYxAYOSMpwAc8AAdVsbL17Fo+TyHPcMSeV06lIKLiom1DVDF8FOobHTpoqGLCfPo3hPo24oLiC"
    "uCjoR3RXRSpMQU1Fqqqq";

class TransferTest : public ClientTest {
 protected:
  template <class T>
  static Client::MediaCallback<T> Into(std::shared_ptr<T>& target) {
    return [&target](const std::string&, std::shared_ptr<T> object) { target = std::move(object); };
  }
};

TEST_F(TransferTest, AnUploadComesBackUnchanged) {
  const std::string bytes = "\x1F\x8B\0not gzip\r\n--"s;
  CALL(UploadFile, kAppId, kUser, bytes, "ninho é.jpg", "image/jpeg");
  EXPECT_THAT(LastRequest().form,
              ElementsAre(FormPart{"appId", "demo", "", "text/plain"},
                          FormPart{"username", "ana", "", "text/plain"},
                          FormPart{"filename", "ninho é.jpg", "", "text/plain"},
                          FormPart{"contentType", "image/jpeg", "", "text/plain"},
                          FormPart{"file", bytes, "ninho é.jpg", "image/jpeg"}));
  const std::string hash = Client::postFileUploadResponse()->hash;

  std::string body;
  const auto keep = [&](const std::string&, const HttpTransfer& transfer) {
    body = transfer.response().body;
  };
  Await(Client::DownloadFileFromServer(app(), hash, nullptr, keep));
  EXPECT_EQ(body, bytes);
  Await(Client::DownloadFileDataFromServer(app(), hash, nullptr, keep));
  const auto description = Json::Read<Client::DonwloadDataResponseObject>(body);
  EXPECT_EQ(description.contenType, "image/jpeg");
  EXPECT_EQ(description.contentLength, std::ssize(bytes));

  CALL(SendMail, kAppId, kLanguage, "d", "a.pdf", "application/pdf");
  EXPECT_THAT(LastRequest().form,
              ElementsAre(FormPart{"appId", "demo", "", "text/plain"},
                          FormPart{"langCode", "en_US", "", "text/plain"},
                          FormPart{"fileType", "application/pdf", "", "text/plain"},
                          FormPart{"file", "d", "a.pdf", "application/pdf"}));
}

TEST_F(TransferTest, ProgressComesOnceASecondAndTheEndAtOnce) {
  server.Put("files/H", "bytes");
  server.Stall({});
  std::vector<float> fractions;
  Heard heard;
  Client::DownloadFileFromServer(
      app(), "H", [&](const HttpTransfer& transfer) { fractions.push_back(transfer.progress()); },
      heard.callback());
  Advance(2.2);
  server.Release();
  Advance(0.1);
  EXPECT_EQ(heard.calls, 1);
  Advance(5);
  EXPECT_THAT(fractions, ElementsAre(0, 0, 0, 1));
}

TEST_F(TransferTest, ABackgroundDownloadLeavesAWholeFileOrNone) {
  server.Put("files/H", "0123456789");
  Heard first, second;
  float fraction = 0;
  Client::DownloadFileFromServerInBackground(
      app(), "H", "store/H", [&](float f) { fraction = f; }, first.callback());
  Await(Client::DownloadFileFromServerInBackground(app(), "H", "store/H", nullptr,
                                                   second.callback()));
  EXPECT_EQ(first.calls + second.calls, 2);
  EXPECT_EQ(first.error + second.error, "");
  EXPECT_EQ(fraction, 1);
  EXPECT_EQ(*files().Read("store/H"), "0123456789");

  server.Truncate({});
  for (const char* hash : {"H", "MISSING"}) {
    EXPECT_NE(CALL(DownloadFileFromServerInBackground, hash, "store/H", nullptr).error, "");
    EXPECT_FALSE(files().FileExists("store/H"));
  }

  const auto deleteWhenWhole = [](float f) { EXPECT_TRUE(f < 1 || files().Delete("store/H")); };
  EXPECT_EQ(CALL(DownloadFileFromServerInBackground, "H", "store/H", deleteWhenWhole).error,
            "Download finished but file does not exists: " + dataFolder().path() + "/store/H");
}

TEST_F(TransferTest, MediaComeFromTheServerTheStoreAndThePackedCopy) {
  server.Put("files/abc.png", Texture(1, 1).EncodeToPNG());
  dataFolder().Put("fileserver/AB/ABC", Texture(2, 1).EncodeToPNG());
  packedFolder().Put("FileServer/AB/ABC", Texture(3, 1).EncodeToPNG());
  std::shared_ptr<Texture> remote, stored, packed;
  Await(Client::DownloadTextureFromServer(app(), "abc", Into(remote)));
  Await(Client::DownloadTextureFromDisk(app(), "abc", "image/png", Into(stored)));
  Await(Client::DownloadTextureFromInternal(app(), "abc", "image/png", Into(packed)));
  ASSERT_TRUE(remote && stored && packed);
  EXPECT_THAT((std::array{remote->width(), stored->width(), packed->width()}),
              ElementsAre(1, 2, 3));

  dataFolder().Put("fileserver/VI/VID.mp4", "frames");
  std::shared_ptr<std::string> video;
  Await(Client::DownloadVideoClipFromDisk(app(), "vid", "video/mp4", Into(video)));
  EXPECT_THAT(video, testing::Pointee("frames"s));

  server.Put("files/BUNDLE", "templates/quiz: [{name: Root}]");
  std::shared_ptr<SceneBundle> bundle;
  Await(Client::DownloadAssetBundleFromServer(app(), "BUNDLE", Into(bundle)));
  ASSERT_TRUE(bundle);
  EXPECT_THAT(bundle->scenePaths(), ElementsAre("templates/quiz"));

  dataFolder().Put("fileserver/SO/SONG", kWav);
  for (const char* type : {"AUDIO/WAV", ""}) {
    std::shared_ptr<AudioClip> clip;
    Await(Client::DownloadAudioClipFromDisk(app(), "song", type, Into(clip)));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frequency, 8000);
    EXPECT_THAT(clip->samples,
                testing::Pointwise(testing::FloatNear(0.001f), {0.f, 0.5f, -0.5f, 0.f}));
  }
}

TEST_F(TransferTest, DecodesCompressedAndLongSounds) {
  std::shared_ptr<AudioClip> clip;
  server.Put("files/TONE", FromBase64(kMp3));
  Await(Client::DownloadAudioClipFromServer(app(), "TONE", Into(clip)));
  ASSERT_TRUE(clip);
  EXPECT_GE(clip->length(), 0.2f);
  EXPECT_NEAR(std::ranges::max(clip->samples), 0.5f, 0.15f);

  // Its header claims far more than it holds.
  server.Put("files/LONG", kWav.substr(0, 40) + "\xFF\xFF\xFF\x7F" + std::string(2'400'000, '\0'));
  Await(Client::DownloadAudioClipFromServer(app(), "LONG", Into(clip)));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->length(), 150);
}

TEST_F(TransferTest, WhatCannotBeDecodedFails) {
  server.Put("files/JUNK", "[<html>");
  dataFolder().Put("fileserver/SO/SONG", kWav);
  for (const Heard& heard :
       {CALL(DownloadTextureFromServer, "JUNK"), CALL(DownloadAudioClipFromServer, "JUNK"),
        CALL(DownloadAssetBundleFromServer, "JUNK"),
        CALL(DownloadAudioClipFromDisk, "song", "Audio/Ogg"),
        CALL(DownloadTextureFromDisk, "missing", "")}) {
    EXPECT_NE(heard.error, "");
    EXPECT_FALSE(heard.hasObject);
  }
  EXPECT_EQ(TakeErrors().size(), 10U);
}

TEST_F(TransferTest, ThePlayersPictureIsSetFetchedAndDeleted) {
  EXPECT_EQ(CALL(UploadPlayerPicture, Texture(4, 4).EncodeToJPG(), "me.jpg", "image/jpeg").status,
            200);
  EXPECT_TRUE(CALL(DownloadPlayerPicture).hasObject);
  EXPECT_EQ(CALL(DeletePlayerPicture).status, 200);
  // Having no picture is not a failure, and logs no error.
  const Heard gone = CALL(DownloadPlayerPicture);
  EXPECT_EQ(gone.status, 204);
  EXPECT_EQ(gone.error, "");
  EXPECT_FALSE(gone.hasObject);
}

}  // namespace
}  // namespace VostDigital::TavioStudio
