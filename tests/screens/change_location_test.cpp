/*
 * Clicks navigation buttons wired by name to the page's behaviour and checks which node is current
 * after each. The clicks form one sequence, because back and forward depend on the history that
 * the earlier clicks built.
 */
#include "app/controller_test.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;

// Node 3 lies under 2, and 2 under the root, 1. Every page has the same buttons.
class ChangeLocationTest : public ControllerTest {
 protected:
  ChangeLocationTest() {
    AddPage(1);
    AddPage(2, 1);
    AddPage(3, 2);
    // At 400 by 400, buttons of 50 at seven different anchors do not overlap, so each click
    // reaches its own.
    Service<Stage>().Resize({400, 400});
    UsePages(R"(
- name: Page
  Canvas: {}
  ChangeLocationBehaviour: {}
  children:
    - {name: Page103, rect: {anchors: top-left, size: 50}, Image: {},
       Button: {onClick: [Page.GoToPage: 103]}}
    - {name: Node2, rect: {anchors: top, size: 50}, Image: {}, Button: {onClick: [Page.GoToNode: 2]}}
    - {name: NoNode, rect: {anchors: top-right, size: 50}, Image: {},
       Button: {onClick: [Page.GoToNode: -1]}}
    - {name: Back, rect: {anchors: left, size: 50}, Image: {}, Button: {onClick: Page.GoBackInHistory}}
    - {name: Forward, rect: {anchors: right, size: 50}, Image: {},
       Button: {onClick: Page.GoForwardInHistory}}
    - {name: Root, rect: {anchors: bottom-left, size: 50}, Image: {}, Button: {onClick: Page.GoToRoot}}
    - {name: Up, rect: {anchors: bottom-right, size: 50}, Image: {}, Button: {onClick: Page.GoUp}}
)");
    Open(1);
  }
};

TEST_F(ChangeLocationTest, ItsButtonsMoveThroughTheContent) {
  // Back from 2 returns to 3 and Forward leads to 2 again. The last button names no existing node,
  // so 2 stays current.
  const std::pair<const char*, std::uint64_t> steps[] = {
      {"Page103", 3}, {"Up", 2},    {"Back", 3},   {"Forward", 2},
      {"Root", 1},    {"Node2", 2}, {"NoNode", 2},
  };
  for (const auto& [button, node] : steps) {
    Click(button);
    Settle();
    EXPECT_EQ(app().currentNodeId, node) << button;
  }
  // The leading 1 is the page opened by the fixture; the failed step adds nothing.
  EXPECT_THAT(finished, ElementsAre(1, 3, 2, 3, 2, 1, 2));
  // The -1 is read as an unsigned 64-bit number, giving 2^64 - 1.
  EXPECT_THAT(TakeErrors(), ElementsAre("Could not find page with node id 18446744073709551615"));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
