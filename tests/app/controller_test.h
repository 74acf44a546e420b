#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/setting_overrides.h"
#include "engine/graphics/texture.h"
#include "engine/media/clips.h"
#include "foundation/values/binary_file.h"
#include "foundation/values/plain_text.h"
#include "support/app/app_test.h"

namespace VostDigital::TavioStudio {

// Its first child is the model of its rows.
class PlainList : public TemplateObjectList {
  REFLECTED(PlainList, TemplateObjectList)

 public:
  std::size_t capacity = 10'000;
  std::vector<SceneObject*> rows;
  int readyCount = 0;

  SceneObject* AddEmptyChild() override;
  void SetReady() override { ++readyCount; }
};

// Takes a value of each sort.
class Receiver : public Component, public ILinkTarget, public IVideoTarget {
  REFLECTED(Receiver, Component)

 public:
  std::string text = "unset", linkParams, videoAddress;
  int number = -1;
  PageKind choice = PageKind::Page;
  Link link;
  PDFFile pdfFile;
  std::shared_ptr<Sprite> sprite;

  void SetLinkParams(std::string value) override { linkParams = std::move(value); }
  void SetVideoAddress(std::string value) override { videoAddress = std::move(value); }
};

// The real controller between empty scenes, with content that the test puts in its hands.
class ControllerTest : public AppTest {
 protected:
  using Mode = AppState::ContentDownloadMode;

  ControllerTest() { Start(); }

  void Start(const SettingOverrides& overrides = {},
             const std::string& defaultLanguage = kLanguage);
  static const std::string& scene() { return Service<SceneManager>().activeSceneName(); }

  // Its id is its node's plus 100, and its template is number 1. The first is the root.
  PageData& AddPage(std::uint64_t nodeId, std::uint64_t parentId = 0);
  // Makes the pages the controller's, all downloaded, and `yaml` their template.
  void UsePages(const std::string& yaml = "- name: Page");
  // Returns when nothing more happens at once.
  void Open(std::uint64_t nodeId, const std::string& linkParams = {});
  // The same, calling `prepare` once the page's scene has loaded and before it is filled.
  void Open(std::uint64_t nodeId, const std::function<void()>& prepare);

  static PageContentData Content(std::uint64_t templateId, std::string value);
  static PageContentData FileContent(std::uint64_t templateId, std::string hash);
  static PageObjectData ObjectOf(std::uint64_t templateId, std::vector<PageContentData> contents);
  static std::string Picture(int width) { return Texture(width, 1).EncodeToPNG(); }

  PageCollection pages;
  // The current node at each OnLoadPageFinished.
  std::vector<std::uint64_t> finished;
};

}  // namespace VostDigital::TavioStudio
