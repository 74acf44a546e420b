/*
 * Logs messages and compares them with the lines that the in-game console shows, through its open,
 * collapse and clear buttons and its scrolling.
 */
#include "screens/console/in_game_console.h"
#include "support/device/device_test.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;

class ConsoleTest : public DeviceTest {
 protected:
  ConsoleTest() {
    LoadScene("[{use: widgets/console}]");
    // The console comes from the scene before this one, and "Next" serves as the context object of
    // a logged warning.
    LoadScene("[{name: Next}]");
  }

  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const Text* line : Find("Content").GetComponentsInChildren<Text>())
      lines.push_back(line->text());
    return lines;
  }
};

TEST_F(ConsoleTest, ShowsWhatWasLoggedAndFoldsRepeats) {
  for (const char* text : {"A", "A", "A", "B"}) Log::Message("{}", text);
  Log::Write(LogLevel::Warning, "B", &Find("Next"));
  Tap("Open");
  const std::string warning = "B\n<color=#FFEB04BF>Next</color>";
  // Both entries say "B", but the warning has its own level and object, so collapsing folds only
  // the three "A".
  EXPECT_THAT(Lines(), ElementsAre("A", "A", "A", "B", warning));
  Tap("Collapse");
  EXPECT_THAT(Lines(), ElementsAre("A (3)", "B", warning));
  Tap("Clear");
  EXPECT_THAT(Lines(), ElementsAre());
}

TEST_F(ConsoleTest, KeepsTheNewestAndFollowsThemUntilScrolledAway) {
  Tap("Open");
  // Two messages over the limit push out 0 and 1, which leaves 2 as the oldest.
  for (std::size_t i = 0; i < InGameConsole::kMostMessages + 2; ++i) Log::Message("{}", i);
  Settle();
  const auto& view = Find<ScrollRect>("Scroll");
  EXPECT_EQ(Find<InGameConsole>("Console").MessageCollection().front().message, "2");
  EXPECT_EQ(Lines().front(), "2");
  EXPECT_LT(view.verticalNormalizedPosition(), 0.001f);

  // Once the reader has scrolled up, a new message must not pull the view back to the bottom,
  // where the position is 0.
  Wheel("Scroll", 10);
  Log::Message("more");
  Settle();
  EXPECT_GT(view.verticalNormalizedPosition(), 0.01f);
}

}  // namespace
}  // namespace VostDigital::TavioStudio
