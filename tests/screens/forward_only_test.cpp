#include "screens/screens_test.h"

namespace VostDigital::TavioStudio {
namespace {

using ForwardOnlyTest = ScreensTest;

// A page of the sample hides its forward button where the button would do nothing.
TEST_F(ForwardOnlyTest, ShowsItsObjectOnlyWhileAPageIsAhead) {
  for (const bool isAhead : {true, false, true}) {
    app().pageForwardHistory = {};
    if (isAhead) app().pageForwardHistory.push(7);
    LoadScene("- {name: Page, children: [{name: Forward, ForwardOnly: {}}]}");
    EXPECT_EQ(IsShown("Forward"), isAhead);
  }
}

}  // namespace
}  // namespace VostDigital::TavioStudio
