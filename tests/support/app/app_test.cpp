/*
 * Fills the test server with content and sets up a fresh controller that can load it. Publish
 * turns the short page descriptions into the JSON lists and files that the loaders run by Load ask
 * for. The constructor and Restart both end in ReplaceController, so a `configure` set by a test
 * takes effect at its next Restart.
 */
#include "support/app/app_test.h"

#include "engine/scene/scene_library.h"

namespace VostDigital::TavioStudio {

std::shared_ptr<PageData> TestPage::Build() const {
  auto page = std::make_shared<PageData>();
  page->id = node + 1000;
  page->version = version;
  page->pageNode->id = node;
  page->pageNode->parentId = parent;
  page->templateData.id = templateId;
  page->pageNode->name = name;
  page->pageNode->activityNodes = activityNodes;
  // Each hash becomes a page object of its own with one binary content. The size stated must match
  // the bytes that Publish puts on the server.
  for (const std::string& hash : files) {
    page->pageObjects.push_back(
        {.pageContents = {
             {.templateContent = {.isBinary = true}, .value = hash, .size = kFileSize}}});
  }
  return page;
}

std::string SilentWav() {
  static constexpr char kWav[] =
      "RIFF\x26\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0data\2\0\0\0\0\0";
  // The length is passed because the data contains zero bytes. One is taken off for the terminator
  // of the literal.
  return {kWav, sizeof kWav - 1};
}

AppTest::AppTest() {
  for (const std::string code : {"en_US", "pt_BR"}) {
    server.Put(code + "/i18n.json", Json::Write(I18n{.code = code, .i18n = {{"language", code}}}));
  }
  ReplaceController();
}

void AppTest::Restart() {
  // The runtime must be renewed first, since the controller is then created inside the new one.
  ServerTest::Restart();
  ReplaceController();
}

FakeLoadingOverlay& AppTest::overlay() {
  return static_cast<FakeLoadingOverlay&>(*app().loadingCanvasOverlay);
}

void AppTest::Publish(const std::vector<TestPage>& pages, const Points& points) {
  // The list must not be empty, as its first page gives the root.
  PageCollection collection{.rootPageNodeId = pages.front().node};
  for (const TestPage& page : pages) {
    collection.collection.push_back(page.Build());
    for (const std::string& hash : page.files) {
      server.Put("files/" + hash, std::string(TestPage::kFileSize, 'x'));
    }
  }
  server.Put(fmt::format("{}/pages.json", kLanguage), Json::Write(collection));

  DownloadPointsCollection list;
  for (const auto& [node, covered] : points) list.collection.push_back({node, covered});
  server.Put("nodesDownloadPoints.json", Json::Write(list));
}

void AppTest::Load() {
  Await(app().InitApp());
  Await(app().InitDataLoader());
}

void AppTest::ReplaceController() {
  Service<SceneLibrary>().AddFile(std::string(AppState::FileNameTemplateCollection),
                                  R"({"collection":[{"id":1,"path":"Template"}]})");
  // The state that is already there has to go before the new controller takes its place.
  AppState::Current().sceneObject().Destroy();
  SceneObject& object = SceneObject::Create("AppController");
  // The object stays inactive while the fields are set, so the controller wakes with all of them,
  // including what `configure` changed.
  object.SetActive(false);
  auto& controller = object.AddComponent<AppController>();
  controller.appId = kAppId;
  controller.defaultLanguage = kLanguage;
  controller.currentUsername = kUser;
  controller.loadingCanvasOverlay = &object.AddComponent<FakeLoadingOverlay>();
  if (configure) configure(controller);
  object.SetActive(true);
  Settle();
}

}  // namespace VostDigital::TavioStudio
