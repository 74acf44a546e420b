#include <numeric>

#include "app/controller_test.h"
#include "engine/controls/scroll_rect.h"
#include "engine/graphics/text.h"
#include "pages/links/template_activity_link_behaviour.h"
#include "pages/links/template_link_behaviour.h"
#include "pages/lists/template_object_list_behaviour.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAreArray;

constexpr int kGroups = 20;
constexpr float kPitch = 110;

// A list of 20 entries that recycles its rows in a view of six. Entry g links to node 10 + g.
class RecycledListTest : public ControllerTest {
 protected:
  void ShowList(int instances = 8, int onScreen = 6) {
    Service<Stage>().Resize({400, 660});
    pages = {};
    PageData& page = AddPage(1);
    for (int group = 0; group < kGroups; ++group) AddPage(10 + group, 1);
    std::vector<PageObjectGroupData> groups;
    for (std::uint32_t group = 0; group < kGroups; ++group) {
      const std::string parity = group % 2 == 0 ? "even" : "odd";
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

  void ScrollTo(float y) {
    Find("Rows").setAnchoredPosition({0, y});
    list().RearrangeChildren();
    Settle();
  }

  // What each row shows, in the order of `children`, as "place:group:link:graded node".
  static std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (SceneObject* row : list().children()) {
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
  list().ClearLazyFilter();
  Settle();
  EXPECT_THAT(Shown(), ElementsAreArray(Expected(0, 8, AllGroups())));
  EXPECT_FLOAT_EQ(Find("Rows").sizeDelta().y, kPitch * kGroups);
  ScrollTo(5000);
  EXPECT_THAT(Shown(), ElementsAreArray(Expected(12, 8, AllGroups())));
}

TEST_F(RecycledListTest, FlungToItsEndTheTappedRowOpensItsOwnPage) {
  ShowList();
  Fling(150);
  Fling(150);
  EXPECT_FLOAT_EQ(Find("Rows").anchoredPosition().y, kPitch * kGroups - 660);
  EXPECT_THAT(Shown(), ElementsAreArray(Expected(12, 8, AllGroups())));
  Tap(Vector2{200, 50});
  Settle();
  EXPECT_EQ(app().currentNodeId, 10 + kGroups - 1);
}

}  // namespace
}  // namespace VostDigital::TavioStudio
