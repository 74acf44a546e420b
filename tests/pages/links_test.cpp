/*
 * Checks what links tell about their nodes: whether a node may open, and how much of a list of
 * nodes has been visited. The constructor lays out a small tree with one blocked node, and Listen
 * collects the events of each scene object under its name. The first two tests fill one object per
 * link from page 1 and compare the whole map. The last one builds rows through a list, which
 * checks the link of a row before its progress.
 */
#include "app/controller_test.h"
#include "pages/links/template_link_behaviour.h"
#include "pages/links/template_progress_link_behaviour.h"
#include "pages/lists/template_object_list_behaviour.h"
#include "records/progress/progress_manager.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

// The id picks the content: Content(1, ...) fills this property and Content(2, ...) the progress
// link below. Both strings are passed to fmt as arguments, so their braces are not doubled.
constexpr const char* kLinkBinding =
    "{id: 1, propertySource: self@TemplateLinkBehaviour, propertyName: link, "
    "propertyType: VostDigital.TavioStudio.Link}";
constexpr const char* kProgressBinding =
    "{id: 2, propertySource: self@TemplateProgressLinkBehaviour, propertyName: progressLink, "
    "propertyType: VostDigital.TavioStudio.ProgressLink}";

// Below the root, 1, are the nodes 2, 3 and 4. Node 3 is blocked, and there is no node 9.
class LinksTest : public ControllerTest {
 protected:
  LinksTest() {
    // The root has to be added first, as the tests reach it as pages.collection[0].
    AddPage(1);
    for (const std::uint64_t node : {2, 3, 4}) AddPage(node, 1);
    app().setNodesNotAllowedCollection(
        std::make_shared<NodesNotAllowedCollection>(NodesNotAllowedCollection{{3}}));
  }

  // What the components of an object heard, such as "allowed" or "0.5 of 2025-03-04T12:00:00.000Z".
  void Listen(const SceneObject& object) {
    // Looking the name up creates its entry, so an object that hears nothing still appears with an
    // empty list. A std::map does not move its values when others are added, which keeps the
    // reference held by the listeners valid. Objects of the same name share one list.
    std::vector<std::string>& heard = this->heard[object.name()];
    if (auto* link = object.GetComponent<TemplateLinkBehaviour>()) {
      link->OnLinkAllowed.AddListener(nullptr, [&heard] { heard.push_back("allowed"); });
      link->OnLinkNotAllowed.AddListener(nullptr, [&heard] { heard.push_back("not allowed"); });
    }
    if (auto* progress = object.GetComponent<TemplateProgressLinkBehaviour>()) {
      progress->OnProgressCalculated.AddListener(
          nullptr, [&heard](float fraction) { heard.push_back(FormatGeneral(fraction)); });
      progress->OnLastUpdatedCalculated.AddListener(nullptr, [&heard](DateTime date) {
        // Adds the date to the fraction noted just before. The progress event must therefore come
        // first, since back() is undefined on an empty list.
        heard.back() += " of " + ExtensionUtils::ToISOString(date);
      });
      progress->OnProgressComplete.AddListener(nullptr, [&heard] { heard.push_back("complete"); });
      progress->OnProgressNotComplete.AddListener(nullptr,
                                                  [&heard] { heard.push_back("not complete"); });
    }
  }

  // Opens node 1 with the scene, listening to `objects` from before they are filled.
  void Show(const std::string& scene, const std::vector<std::string>& objects) {
    UsePages(scene);
    // The callback runs before the page's content arrives, so the events raised by filling the
    // links are heard.
    Open(1, [&] {
      for (const std::string& name : objects) Listen(Find(name));
    });
  }

  std::map<std::string, std::vector<std::string>> heard;
};

TEST_F(LinksTest, ALinkTellsWhetherItsNodeMayOpenAndOpensIt) {
  const std::vector<std::pair<std::string, std::string>> links = {
      {"Open", "2"}, {"Blocked", "3"}, {"Missing", "9"},
      {"Zero", "0"}, {"Word", "two"},  {"None", ""}};
  std::string scene;
  std::vector<std::string> names;
  for (std::uint64_t id = 1; const auto& [name, text] : links) {
    pages.collection[0]->pageObjects.push_back(ObjectOf(id, {Content(1, text)}));
    scene +=
        fmt::format("- {{name: {}, TemplateLinkBehaviour: {{id: {}, propertyCollection: [{}]}}}}\n",
                    name, id++, kLinkBinding);
    names.push_back(name);
  }
  Show(scene, names);
  // The map is sorted by name, hence the order. A node that is blocked, unknown, 0 or not a number
  // is refused, while an empty link raises neither event.
  EXPECT_THAT(heard, ElementsAre(Pair("Blocked", ElementsAre("not allowed")),
                                 Pair("Missing", ElementsAre("not allowed")),
                                 Pair("None", IsEmpty()), Pair("Open", ElementsAre("allowed")),
                                 Pair("Word", ElementsAre("not allowed")),
                                 Pair("Zero", ElementsAre("not allowed"))));
  EXPECT_THAT(TakeErrors(), ElementsAre(R"(Could not parse node id from link: "two")"));

  // Neither a refused link nor an empty one leads away from node 1.
  Find<TemplateLinkBehaviour>("Word").OpenLink();
  Find<TemplateLinkBehaviour>("None").OpenLink();
  Settle();
  EXPECT_EQ(app().currentNodeId, 1);
  Find<TemplateLinkBehaviour>("Open").OpenLink();
  Settle();
  EXPECT_EQ(app().currentNodeId, 2);
}

TEST_F(LinksTest, AProgressLinkCountsEachListedNodeVisitedOnce) {
  // The first visit of node 4 is the one that dates it.
  for (const auto& [node, when] :
       {std::pair(2, "2025-03-01T10:00:00.000Z"), std::pair(4, "2025-03-02T10:00:00.000Z"),
        std::pair(4, "2025-03-03T10:00:00.000Z")}) {
    // The clock dates the visit, so it is set before each item is added.
    clock().utcNow = ExtensionUtils::ParseUtcDate(when);
    ProgressManager::AddProgressNodeItem(node);
  }
  const std::vector<std::pair<std::string, std::string>> links = {
      {"Some", "2,3,4"}, {"Twice", "4,4"}, {"All", " 2 , 4"}, {"Words", ",,x"}};
  std::string scene;
  std::vector<std::string> names;
  for (std::uint64_t id = 1; const auto& [name, text] : links) {
    pages.collection[0]->pageObjects.push_back(ObjectOf(id, {Content(2, text)}));
    scene += fmt::format(
        "- {{name: {}, TemplateProgressLinkBehaviour: {{id: {}, propertyCollection: [{}]}}}}\n",
        name, id++, kProgressBinding);
    names.push_back(name);
  }
  Show(scene, names);
  // "2,3,4" has two of three nodes visited, 0.6666667, dated by the later of the two first visits.
  // "4,4" counts its node once but keeps both places in the total: 1 / 2 = 0.5. Spaces around a
  // number are ignored, and a list without any number gives 0 and the earliest date.
  EXPECT_THAT(
      heard, ElementsAre(
                 Pair("All", ElementsAre("1 of 2025-03-02T10:00:00.000Z", "complete")),
                 Pair("Some", ElementsAre("0.6666667 of 2025-03-02T10:00:00.000Z", "not complete")),
                 Pair("Twice", ElementsAre("0.5 of 2025-03-02T10:00:00.000Z", "not complete")),
                 Pair("Words", ElementsAre("0 of 0001-01-01T00:00:00.000Z", "not complete"))));
}

// With the rows kept inactive, only the list checks them: the progress of an allowed row alone.
TEST_F(LinksTest, AListChecksTheLinkAndThenTheProgressOfEachRow) {
  ProgressManager::AddProgressNodeItem(2);
  std::vector<PageObjectGroupData> groups;
  for (std::uint32_t row = 0; const char* node : {"2", "3", "9"}) {
    // Each group becomes one row. Both contents name the same node, so the row's link and the
    // progress link in its child ask about the same one.
    groups.push_back({row + 1, row, {ObjectOf(1, {Content(1, node), Content(2, node)})}});
    ++row;
  }
  pages.collection[0]->pageObjectLists = {{.templateObjectList{1}, .pageObjectGroups = groups}};
  UsePages(fmt::format(R"(
- name: Rows
  TemplateObjectListBehaviour: {{id: 1, container: self, baseObject: Row, startActive: false}}
  children:
    - name: Row
      TemplateLinkBehaviour:
        id: 1
        propertyCollection: [{}]
      children:
        - name: Progress
          TemplateProgressLinkBehaviour:
            id: 1
            propertyCollection: [{}]
)",
                       kLinkBinding, kProgressBinding));
  Open(1, [this] {
    // A row does not exist until the list creates it, so its listeners are added as it is
    // announced, before the list checks it.
    Find<TemplateObjectListBehaviour>("Rows").OnChildAdded.AddListener(
        nullptr, [this](SceneObject* row) {
          Listen(*row);
          Listen(*row->children().at(0));
        });
  });
  // The three children are all named Progress and share one list. It holds a single result, that
  // of the allowed row 0, and no date is told on this path.
  EXPECT_THAT(heard, UnorderedElementsAre(Pair("Row (0)", ElementsAre("allowed")),
                                          Pair("Row (1)", ElementsAre("not allowed")),
                                          Pair("Row (2)", ElementsAre("not allowed")),
                                          Pair("Progress", ElementsAre("1", "complete"))));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
