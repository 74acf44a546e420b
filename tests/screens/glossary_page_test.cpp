// The sample's glossary, a long list that a search field filters as it is typed.

#include <nlohmann/json.hpp>

#include "screens/sample_player_test.h"

namespace VostDigital::TavioStudio {
namespace {

// Signs in, picks a language and waits for the home page before it loads the glossary, whose node
// id is read from the sample's own list. It ends with a click into the search field, so a test can
// type at once.
class GlossaryPageTest : public SamplePlayerTest {
 protected:
  GlossaryPageTest() {
    SignInAs("ana");
    EXPECT_TRUE(Reaches("SelectLanguage"));
    Step();
    Tap("en_US");
    EXPECT_TRUE(Reaches("templates/home", 120)) << sceneName();
    const auto nodes = nlohmann::json::parse(ReadFile(TAVIO_SAMPLE "/nodes.json"));
    EXPECT_TRUE(app().LoadPageByNode(nodes["glossary"].get<std::uint64_t>(), {}));
    EXPECT_TRUE(Reaches("templates/glossary", 20)) << sceneName();
    Settle();
    Click("Finder/Field/Input");
  }
};

TEST_F(GlossaryPageTest, ASearchThatMatchesNothingSaysSo) {
  EXPECT_FALSE(IsShown("NoMatch"));
  Type("twelve");
  Settle();
  EXPECT_FALSE(IsShown("NoMatch"));
  // The field now holds "twelvez", which matches nothing; the Backspace below restores "twelve"
  // and with it the match.
  Type("z");
  Settle();
  EXPECT_TRUE(IsShown("NoMatch"));
  EXPECT_EQ(TextOf("NoMatch"), "No number has that name.");
  PressKeys("Backspace");
  Settle();
  EXPECT_FALSE(IsShown("NoMatch"));
  TakeErrors();
}

}  // namespace
}  // namespace VostDigital::TavioStudio
