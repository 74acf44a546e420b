#include "support/app/app_test.h"

namespace VostDigital::TavioStudio {
namespace {

using SharingTest = AppTest;

TEST_F(SharingTest, APressedPictureOrDocumentOpensItsFile) {
  PageCollection pages{1, {TestPage{.node = 1}.Build()}};
  for (const std::uint64_t id : {1, 2, 3}) {
    const std::string hash = fmt::format("picture{}", id);
    server.Put("files/" + hash, Texture(2, 2).EncodeToPNG());
    pages.collection[0]->pageObjects.push_back(
        {id, {id}, {{.id = id, .templateContent{.isBinary = true}, .value = hash}}});
  }
  app().contentDownloadMode = AppState::ContentDownloadMode::Live;
  app().setPageCollection(std::make_shared<PageCollection>(pages));
  LoadScene(R"(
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
)");
  app().LoadPageByNode(1, {});
  Settle();
  Click("Image");
  Click("Raw");
  Click("Document");
  EXPECT_THAT(shell().opened,
              testing::ElementsAre(RuntimeServerManager::GetPlayerGetStreamURL("picture1"),
                                   RuntimeServerManager::GetPlayerGetStreamURL("picture2"),
                                   RuntimeServerManager::GetPlayerGetStreamURL("picture3")));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
