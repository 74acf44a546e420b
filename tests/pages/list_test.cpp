/*
 * Checks TemplateObjectListBehaviour in two forms: one that reuses a few row objects for 20 groups
 * while it scrolls, and one that makes a row for each of seven groups. Both fixtures build the
 * data of page 1, then a scene whose ids match that data, and open the page so that the bindings
 * fill texts and links. The tests then move, filter, search, shuffle or split the rows and read
 * the outcome back from the scene objects as strings.
 */
#include <numeric>

#include "app/controller_test.h"
#include "engine/controls/scroll_rect.h"
#include "engine/graphics/text.h"
#include "pages/links/template_activity_link_behaviour.h"
#include "pages/links/template_link_behaviour.h"
#include "pages/lists/template_object_list_behaviour.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr int kGroups = 20;
// Row height 100 plus spacing 10, both set in the scene of ShowList, so a change there must be
// made here too. Six pitches fill the stage's 660 pixels.
constexpr float kPitch = 110;

// A list of 20 entries that recycles its rows in a view of six. Entry g links to node 10 + g.
class RecycledListTest : public ControllerTest {
 protected:
  // `instances` is how many row objects exist and `onScreen` how many fit in the view. The
  // difference is spare rows, which the tests expect to be split evenly above and below the view.
  void ShowList(int instances = 8, int onScreen = 6) {
    Service<Stage>().Resize({400, 660});
    // One test calls this several times, so the pages of the previous call are dropped before the
    // same nodes are added again.
    pages = {};
    PageData& page = AddPage(1);
    for (int group = 0; group < kGroups; ++group) AddPage(10 + group, 1);
    std::vector<PageObjectGroupData> groups;
    for (std::uint32_t group = 0; group < kGroups; ++group) {
      const std::string parity = group % 2 == 0 ? "even" : "odd";
      // The ids tie the data to the scene below: objects 3 and 4 are the row's link and its nested
      // activity link, and contents 1 to 3 fill the label, the link and the activity link.
      groups.push_back({group + 1,
                        group,
                        {ObjectOf(3, {Content(1, fmt::format("Entry {} {}", group, parity)),
                                      Content(2, std::to_string(10 + group))}),
                         ObjectOf(4, {Content(3, std::to_string(10 + group))})}});
    }
    page.pageObjectLists = {{.templateObjectList{1}, .pageObjectGroups = groups}};
    UsePages(fmt::format(R"(
- name: Screen
  Canvas: {{}}
  children:
    - name: View
      rect: {{pivot: [0.5, 1]}}
      Image: {{}}
      Mask: {{}}
      ScrollRect: {{content: Rows, horizontal: false, onValueChanged: Rows.RearrangeChildren}}
      children:
        - name: Rows
          rect: {{anchors: top-edge, pivot: [0.5, 1]}}
          TemplateObjectListBehaviour:
            id: 1
            container: self
            baseObject: Row
            numberOfRows: {}
            numberOfColumns: 1
            numberOfScreenItens: {}
            spacing: [0, 10]
          children:
            - name: Row
              rect: {{anchors: top-edge, pivot: [0.5, 1], size: [0, 100]}}
              Image: {{}}
              Button: {{onClick: self.OpenLink}}
              TemplateLinkBehaviour:
                id: 3
                propertyCollection:
                  - {{id: 1, propertySource: Label@Text, propertyName: text, propertyType: System.String}}
                  - {{id: 2, propertySource: self@TemplateLinkBehaviour, propertyName: link,
                     propertyType: VostDigital.TavioStudio.Link}}
              children:
                - {{name: Label, Text: {{}}}}
                - name: Grades
                  TemplateActivityLinkBehaviour:
                    id: 4
                    propertyCollection:
                      - {{id: 3, propertySource: self@TemplateActivityLinkBehaviour,
                         propertyName: activityLink, propertyType: VostDigital.TavioStudio.ActivityLink}}
)",
                         instances, onScreen));
    Open(1);
  }

  static TemplateObjectListBehaviour& list() { return Find<TemplateObjectListBehaviour>("Rows"); }

  // Moves the content directly, even past its end. The tests that use this switch off the
  // ScrollRect, whose onValueChanged would otherwise call RearrangeChildren, so the call is made
  // here.
  void ScrollTo(float y) {
    Find("Rows").setAnchoredPosition({0, y});
    list().RearrangeChildren();
    Settle();
  }

  // What each row shows, in the order of `children`, as "place:group:link:graded node".
  static std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (SceneObject* row : list().children()) {
      // A row hangs by its top from the content's top edge, so y is minus its distance from there:
      // -330 is place 3.
      const long place = std::lround(-row->anchoredPosition().y / kPitch);
      const std::string& text = row->GetComponentInChildren<Text>()->text();
      shown.push_back(fmt::format(
          "{}:{}:{}:{}", place, text.substr(6, text.find(' ', 6) - 6),
          row->GetComponent<TemplateLinkBehaviour>()->link().ToString(),
          row->GetComponentInChildren<TemplateActivityLinkBehaviour>()->activityNodeId()));
    }
    return shown;
  }

  // The groups at `count` places from `first` on.
  static std::vector<std::string> Expected(int first, int count, const std::vector<int>& groups) {
    std::vector<std::string> expected;
    // `groups` holds the group of each place, so first + count must not exceed its size. With the
    // odd groups, place 2 holds group 5 and gives "2:5:15:15".
    for (int place = first; place < first + count; ++place) {
      const int node = 10 + groups[place];
      expected.push_back(fmt::format("{}:{}:{}:{}", place, groups[place], node, node));
    }
    return expected;
  }

  void Fling(float pixelsAFrame) {
    const Vector2 start{200, 20};
    Press(start, By::Touch);
    for (int i = 1; i <= 4; ++i) MoveTo(start + Vector2{0, pixelsAFrame * i}, By::Touch);
    Release(By::Touch);
    Settle();
  }
};

std::vector<int> AllGroups() {
  std::vector<int> groups(kGroups);
  std::iota(groups.begin(), groups.end(), 0);
  return groups;
}

TEST_F(RecycledListTest, ARowShowsTheGroupOfItsPlaceWhereverItWasMoved) {
  const std::vector<int> all = AllGroups(), odd{1, 3, 5, 7, 9, 11, 13, 15, 17, 19};
  // The first place is that of the row at the top of the view less half the spares, kept between 0
  // and the number of groups less `instances`. With 10 rows at y 900, 900 / 110 gives place 8, and
  // 8 - 2 = 6. With 12 rows at 1500, 13 - 3 would be 10, but the limit is 20 - 12 = 8.
  const struct {
    int instances, onScreen;
    std::string filter;
    std::vector<std::pair<float, int>> scrolls;  // to a y, and the first place then shown
  } cases[] = {
      {8, 6, "", {{250, 1}, {5000, 12}, {0, 0}, {1234, 10}}},
      {10, 6, "", {{900, 6}, {5000, 10}, {330, 1}, {0, 0}}},
      {12, 6, "", {{1500, 8}, {0, 0}}},
      {8, 6, "odd", {{250, 1}, {5000, 2}, {0, 0}}},
  };
  for (const auto& [instances, onScreen, filter, scrolls] : cases) {
    SCOPED_TRACE(fmt::format("{} of {} {}", instances, onScreen, filter));
    ShowList(instances, onScreen);
    // It would bring the content back within its bounds meanwhile.
    Find<ScrollRect>("View").setEnabled(false);
    list().ApplyLazyFilter(filter);
    Settle();
    const std::vector<int>& groups = filter.empty() ? all : odd;
    for (const auto& [y, first] : scrolls) {
      ScrollTo(y);
      EXPECT_THAT(Shown(), ElementsAreArray(Expected(first, instances, groups))) << y;
    }
  }
}

TEST_F(RecycledListTest, ClearingTheFilterBringsBackEveryGroup) {
  ShowList();
  Find<ScrollRect>("View").setEnabled(false);
  list().ApplyLazyFilter("odd");
  ScrollTo(5000);
  // The content stands far past its end here, yet clearing must bring the rows back to place 0 and
  // the content to its full height of 2200.
  list().ClearLazyFilter();
  Settle();
  EXPECT_THAT(Shown(), ElementsAreArray(Expected(0, 8, AllGroups())));
  EXPECT_FLOAT_EQ(Find("Rows").sizeDelta().y, kPitch * kGroups);
  ScrollTo(5000);
  EXPECT_THAT(Shown(), ElementsAreArray(Expected(12, 8, AllGroups())));
}

TEST_F(RecycledListTest, FlungToItsEndTheTappedRowOpensItsOwnPage) {
  ShowList();
  // Each drag covers 4 * 150 = 600 pixels. Two fall short of the 1540 to the end, so the rest has
  // to come from motion after the release.
  Fling(150);
  Fling(150);
  EXPECT_FLOAT_EQ(Find("Rows").anchoredPosition().y, kPitch * kGroups - 660);
  EXPECT_THAT(Shown(), ElementsAreArray(Expected(12, 8, AllGroups())));
  // At the end the last row spans y 10 to 110 of the stage, so this tap hits group 19 and opens
  // node 29. A row that kept the link of an earlier place would open another page.
  Tap(Vector2{200, 50});
  Settle();
  EXPECT_EQ(app().currentNodeId, 10 + kGroups - 1);
}

// A plain list of seven rows. Row r shows its label and links to node 10 + r; node 12 is blocked.
class PlainRowsTest : public ControllerTest {
 protected:
  PlainRowsTest() {
    PageData& page = AddPage(1);
    std::vector<PageObjectGroupData> groups;
    for (std::uint32_t row = 0; row < std::size(kLabels); ++row) {
      AddPage(10 + row, 1);
      groups.push_back(
          {row + 1,
           row,
           {ObjectOf(3, {Content(1, kLabels[row]), Content(2, std::to_string(10 + row))})}});
    }
    page.pageObjectLists = {{.templateObjectList{1}, .pageObjectGroups = groups}};
    UsePages(R"(
- name: Rows
  TemplateObjectListBehaviour: {id: 1, container: self, baseObject: Row}
  children:
    - name: Row
      TemplateLinkBehaviour:
        id: 3
        propertyCollection:
          - {id: 1, propertySource: Label@Text, propertyName: text, propertyType: System.String}
          - {id: 2, propertySource: self@TemplateLinkBehaviour, propertyName: link,
             propertyType: VostDigital.TavioStudio.Link}
      children:
        - {name: Label, Text: {}}
        - {name: Note, active: false, Text: {text: seen by the search}}
- name: Groups
- name: Group
)");
    app().setNodesNotAllowedCollection(
        std::make_shared<NodesNotAllowedCollection>(NodesNotAllowedCollection{{12}}));
    Open(1);
  }

  static constexpr const char* kLabels[] = {"Água Viva", "Sun",   "Moon",  "Sun and Moon",
                                            "Stars",     "Comet", "Planet"};

  static TemplateObjectListBehaviour& list() { return Find<TemplateObjectListBehaviour>("Rows"); }
  static std::string LabelOf(const SceneObject* row) {
    // Label comes before the inactive Note among the children, so the first Text found is the
    // label.
    return row->GetComponentInChildren<Text>()->text();
  }
  static std::vector<std::string> Labels(const std::vector<SceneObject*>& rows) {
    std::vector<std::string> labels;
    for (const SceneObject* row : rows) labels.push_back(LabelOf(row));
    return labels;
  }
  static std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (const SceneObject* row : list().children()) {
      if (row->activeSelf()) shown.push_back(LabelOf(row));
    }
    return shown;
  }
};

TEST_F(PlainRowsTest, SearchesTheTextsOfEachRowForEveryWord) {
  // Case, accents, word order and repeated spaces do not matter, but every word must occur in the
  // row's texts. "seen search" matches the inactive Note of every row. "sunset" finds nothing,
  // since the text must contain the word and not the other way round.
  const struct {
    std::string search;
    std::vector<std::string> found;
  } cases[] = {
      {"sun", {"Sun", "Sun and Moon"}},
      {"moon  SUN", {"Sun and Moon"}},
      {"agua", {"Água Viva"}},
      {"", {kLabels, kLabels + std::size(kLabels)}},
      {"seen search", {kLabels, kLabels + std::size(kLabels)}},
      {"sunset", {}},
  };
  for (const auto& [search, found] : cases) {
    EXPECT_THAT(Labels(list().Search(search)), ElementsAreArray(found)) << search;
  }
}

TEST_F(PlainRowsTest, AFilterHidesTheOtherRowsButNotThoseOfBlockedNodes) {
  // "Moon" lacks the word but stays, because it links to the blocked node 12.
  list().ApplyFilter("sun");
  EXPECT_THAT(Shown(), ElementsAre("Sun", "Moon", "Sun and Moon"));
  list().ApplyFilter(" \t");
  EXPECT_THAT(Shown(), ElementsAreArray(kLabels));
  list().ApplyFilter("planet");
  list().ClearFilter();
  EXPECT_THAT(Shown(), ElementsAreArray(kLabels));
}

TEST_F(PlainRowsTest, ShufflingChangesOnlyTheDrawingOrder) {
  const std::vector<Ref<SceneObject>> rows = list().children();
  bool isReordered = false;
  // A fair shuffle of seven rows keeps their order once in 5040 times, so a single turn could fail
  // by chance, while ten in a row practically cannot.
  for (int turn = 0; turn < 10; ++turn) {
    list().ShuffleItems();
    std::vector<int> places;
    for (const SceneObject* row : rows) places.push_back(row->siblingIndex());
    isReordered = isReordered || !std::ranges::is_sorted(places);
    std::ranges::sort(places);
    EXPECT_THAT(places, ElementsAre(0, 1, 2, 3, 4, 5, 6));
  }
  EXPECT_TRUE(isReordered);
  EXPECT_EQ(list().children(), rows);
}

TEST_F(PlainRowsTest, SplitsTheRowsIntoCopiesOfAGroup) {
  // Seven rows in threes give two full groups and a last one with the single row left over, in
  // unchanged order.
  TemplateObjectListBehaviour::SplitTemplateListObjectsInGroups(list(), Find("Group"),
                                                                &Find("Groups"), 3);
  std::vector<std::vector<std::string>> groups;
  for (const SceneObject* group : Find("Groups").children()) {
    groups.emplace_back();
    for (const SceneObject* row : group->children()) groups.back().push_back(LabelOf(row));
  }
  EXPECT_THAT(groups,
              ElementsAre(ElementsAre("Água Viva", "Sun", "Moon"),
                          ElementsAre("Sun and Moon", "Stars", "Comet"), ElementsAre("Planet")));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
