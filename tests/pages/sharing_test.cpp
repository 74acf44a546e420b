/*
 * Checks that the Share action of each kind of viewer opens the stream address of the file it
 * shows. The fixture puts files on the test server and holds a page that names them by hash, each
 * scene binds one viewer to each page object, and loading node 1 joins the two. The tests then
 * click the viewers and compare the addresses that reached the shell, in order.
 */
#include "engine/graphics/image.h"
#include "support/app/app_test.h"

namespace VostDigital::TavioStudio {
namespace {

class SharingTest : public AppTest {
 protected:
  // Holds the page of node 1, whose objects 1 to `count` each show the file "pictureID" of the
  // server: a picture, or for `soundId` a sound, which is fetched as a page fills it and must be
  // one.
  void HoldPageOfFiles(std::uint64_t count, std::uint64_t soundId = 0) {
    PageCollection pages{1, {TestPage{.node = 1}.Build()}};
    // Ids start at 1, so the default `soundId` of 0 matches no object and every file is a picture.
    for (std::uint64_t id = 1; id <= count; ++id) {
      const std::string hash = fmt::format("picture{}", id);
      // The document and the video get a PNG as well, since only the address of their file is
      // compared.
      server.Put("files/" + hash, id == soundId ? SilentWav() : Texture(2, 2).EncodeToPNG());
      // One number serves as the id of the page object, of its template object and of its content,
      // so the viewer with `id: 3` in the scene shows "picture3".
      pages.collection[0]->pageObjects.push_back(
          {id, {id}, {{.id = id, .templateContent{.isBinary = true}, .value = hash}}});
    }
    app().contentDownloadMode = AppState::ContentDownloadMode::Live;
    app().setPageCollection(std::make_shared<PageCollection>(pages));
  }
};

// A viewer of each kind that shares its file, for the objects 1 to 5 in turn: a picture, a raw
// picture, a document, a video and a sound.
constexpr const char* kViewers = R"(
- Canvas: {}
  children:
    - name: Image
      rect: {anchors: top, size: 100}
      TavioImage: {}
      Button: {onClick: self.Share}
      TemplateObjectBehaviour:
        id: 1
        propertyCollection:
          - {propertySource: self@TavioImage, propertyName: sprite, propertyType: CorvaEngine.Sprite}
    - name: Raw
      rect: {anchors: bottom, size: 100}
      TavioRawImage: {}
      Button: {onClick: self.Share}
      TemplateObjectBehaviour:
        id: 2
        propertyCollection:
          - {propertySource: self@TavioRawImage, propertyName: texture,
             propertyType: CorvaEngine.Texture}
    - name: Document
      rect: {anchors: center, size: 100}
      Image: {}
      PdfViewer: {content: Document/Pages}
      PDFLoaderBehaviour: {}
      Button: {onClick: self@PDFLoaderBehaviour.Share}
      TemplateObjectBehaviour:
        id: 3
        propertyCollection:
          - {propertySource: self@PDFLoaderBehaviour, propertyName: pdfFile,
             propertyType: VostDigital.TavioStudio.PDFFile}
      children: [{name: Pages}]
    - name: Video
      rect: {anchors: left, size: 100}
      TavioVideoPlayer: {}
      Image: {}
      Button: {onClick: self@TavioVideoPlayer.Share}
      TemplateObjectBehaviour:
        id: 4
        propertyCollection:
          - {propertySource: self@TavioVideoPlayer, propertyName: videoClip,
             propertyType: CorvaEngine.Video.VideoClip}
    - name: Audio
      rect: {anchors: right, size: 100}
      TavioAudioPlayer: {}
      Image: {}
      Button: {onClick: self@TavioAudioPlayer.Share}
      TemplateObjectBehaviour:
        id: 5
        propertyCollection:
          - {propertySource: self@TavioAudioPlayer, propertyName: audioClip,
             propertyType: CorvaEngine.AudioClip}
)";

TEST_F(SharingTest, APressedPictureDocumentOrPlayerOpensItsFile) {
  // Five files, the fifth a sound for the audio player.
  HoldPageOfFiles(5, 5);
  LoadScene(kViewers);
  app().LoadPageByNode(1, {});
  Settle();
  Click("Image");
  Click("Raw");
  Click("Document");
  Click("Video");
  Click("Audio");
  EXPECT_THAT(shell().opened,
              testing::ElementsAre(RuntimeServerManager::GetPlayerGetStreamURL("picture1"),
                                   RuntimeServerManager::GetPlayerGetStreamURL("picture2"),
                                   RuntimeServerManager::GetPlayerGetStreamURL("picture3"),
                                   RuntimeServerManager::GetPlayerGetStreamURL("picture4"),
                                   RuntimeServerManager::GetPlayerGetStreamURL("picture5")));
}

TEST_F(SharingTest, TheZoomPanelSharesOnlyThePictureOpenedLast) {
  HoldPageOfFiles(2);
  // Both pictures use the same panel and the same share button, which is what the test turns on.
  // Braces are doubled for the formatting, and {0} sets both the name and the object's id.
  const auto picture = [](int id, const char* anchors) {
    return fmt::format(R"(
    - name: Picture{0}
      rect: {{anchors: {1}, size: 100}}
      TavioImage: {{}}
      Button: {{onClick: self.OpenImage}}
      ImgZoom: {{ImgZoomPanel: Panel, shareBtn: Share}}
      TemplateObjectBehaviour:
        id: {0}
        propertyCollection:
          - {{propertySource: self@TavioImage, propertyName: sprite, propertyType: CorvaEngine.Sprite}})",
                       id, anchors);
  };
  LoadScene("- name: Root\n  Canvas: {}\n  LifecycleEventsUtil: {}\n  children:" +
            picture(1, "top-left") + picture(2, "top-right") + R"(
    - name: Panel
      active: false
      rect: {anchors: bottom, size: 200}
      children:
        - {name: Large, Image: {}}
        - {name: Share, rect: {anchors: bottom, size: 50}, Image: {}, Button: {onClick: {Root.DebugLog: share}}}
)");
  app().LoadPageByNode(1, {});
  Settle();
  // The second picture is opened while the panel still shows the first, so its file must take the
  // place of the first one on the common button. Otherwise one click would open two addresses.
  Click("Picture1");
  Click("Picture2");
  EXPECT_TRUE(Find("Panel").activeSelf());
  EXPECT_EQ(Find<Image>("Large").sprite(), Find<Image>("Picture2").sprite());
  Click("Share");
  EXPECT_THAT(shell().opened,
              testing::ElementsAre(RuntimeServerManager::GetPlayerGetStreamURL("picture2")));
  // The button's own onClick from the scene must survive that exchange, so the log has to hold its
  // message.
  EXPECT_THAT(TakeLog(LogLevel::Message), testing::Contains("share"));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
