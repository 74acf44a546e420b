/*
 * Builds the content that controller tests work with. Start brings up a controller with empty
 * scenes and one template; AddPage collects pages in the fixture, UsePages hands them to the
 * controller as already downloaded, and Open goes to one of them. The ids of pages, objects and
 * contents are derived by fixed offsets, so a test can tell them from the numbers it passed in.
 */
#include "app/controller_test.h"

#include "engine/reflection/reflect.h"

namespace VostDigital::TavioStudio {

REFLECT(PlainList) { REFLECT_FIELD(capacity); }
REFLECT(Receiver) {
  REFLECT_FIELD(text);
  REFLECT_FIELD(number);
  REFLECT_FIELD(choice);
  REFLECT_FIELD(link);
  REFLECT_FIELD(pdfFile);
  REFLECT_FIELD(sprite);
}

SceneObject* PlainList::AddEmptyChild() {
  // A full list answers null, which lets a test see what its caller does when no further row is to
  // be had.
  if (rows.size() == capacity) return nullptr;
  return rows.emplace_back(&sceneObject().children().front()->Instantiate(&sceneObject()));
}

void ControllerTest::Start(const SettingOverrides& overrides, const std::string& defaultLanguage) {
  // Captures copies, because the function is kept after Start returns and the default arguments
  // are gone by then.
  configure = [=](AppController& controller) {
    Service<SettingOverrides>() = overrides;
    controller.defaultLanguage = defaultLanguage;
  };
  Restart();

  auto& library = Service<SceneLibrary>();
  for (const char* name : {"welcome", "select_language", "data_loader", "fallback"}) {
    library.AddFile(fmt::format("{}.yaml", name), "- name: Empty");
  }
  library.AddFile("templateCollection.json", R"({"collection":[{"id":1,"path":"Template"}]})");
  finished.clear();
  app().OnLoadPageFinished.AddListener(nullptr,
                                       [this] { finished.push_back(app().currentNodeId); });
}

PageData& ControllerTest::AddPage(std::uint64_t nodeId, std::uint64_t parentId) {
  // Decided by the first page added, whatever parent it is given.
  if (pages.collection.empty()) pages.rootPageNodeId = nodeId;
  PageData& page = *pages.collection.emplace_back(std::make_shared<PageData>());
  page.id = nodeId + 100;
  page.pageNode->id = nodeId;
  page.pageNode->parentId = parentId;
  page.templateData.id = 1;
  return page;
}

void ControllerTest::UsePages(const std::string& yaml) {
  Service<SceneLibrary>().AddFile("template.yaml", yaml);
  app().templateIndex[1] = "Template";
  // The collection is copied but its pages are shared: a change to a page made earlier still
  // reaches the controller, while a page added later needs another call.
  app().setPageCollection(std::make_shared<PageCollection>(pages));
  app().downloadFinishedCollection = std::make_shared<DownloadFinishedCollection>();
  auto points = std::make_shared<DownloadPointsCollection>();
  for (const auto& page : pages.collection) {
    const std::uint64_t nodeId = page->pageNode->id;
    // Each node is its own download point and is marked finished at its page's version, so that
    // nothing is left to download.
    points->collection.push_back({nodeId, std::to_string(nodeId)});
    app().downloadFinishedCollection->collection.push_back({nodeId, page->version});
  }
  app().setDownloadPointsCollection(points);
}

void ControllerTest::Open(std::uint64_t nodeId, const std::string& linkParams) {
  EXPECT_TRUE(app().LoadPageByNode(nodeId, linkParams));
  Settle();
}

void ControllerTest::Open(std::uint64_t nodeId, const std::function<void()>& prepare) {
  // Holds `prepare` by reference, so the hook has to be removed before this returns; otherwise
  // later scene loads would call into a dead reference.
  const ListenerId hook = Service<SceneManager>().sceneLoaded.AddListener(
      nullptr, [&prepare](const std::string&) { prepare(); });
  Open(nodeId);
  Service<SceneManager>().sceneLoaded.RemoveListener(hook);
}

PageContentData ControllerTest::Content(std::uint64_t templateId, std::string value) {
  // For template 3 the content gets id 503, and ObjectOf gives its object 203, so the two cannot
  // be mistaken for the template or each other.
  return {.id = templateId + 500, .templateContent{templateId}, .value = std::move(value)};
}

PageContentData ControllerTest::FileContent(std::uint64_t templateId, std::string hash) {
  PageContentData content = Content(templateId, std::move(hash));
  content.templateContent.isBinary = true;
  content.size = 100;
  return content;
}

PageObjectData ControllerTest::ObjectOf(std::uint64_t templateId,
                                        std::vector<PageContentData> contents) {
  return {templateId + 200, {templateId}, std::move(contents)};
}

}  // namespace VostDigital::TavioStudio
