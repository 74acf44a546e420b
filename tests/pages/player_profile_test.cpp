/*
 * Checks how the text of a page's player profile becomes a 64-bit id that is raised through
 * OnReady, or an error.
 */
#include "app/controller_test.h"
#include "pages/links/template_player_profile_behaviour.h"

namespace VostDigital::TavioStudio {
namespace {

using PlayerProfileTest = ControllerTest;

TEST_F(PlayerProfileTest, HandsOnTheIdThatThePageNames) {
  // Surrounding spaces and a plus sign are accepted, a trailing letter logs an error, and an empty
  // text raises nothing and logs nothing.
  const struct {
    std::string text;
    std::vector<std::int64_t> raised;
    std::vector<std::string> errors;
  } cases[] = {
      {"-1", {-1}, {}},
      {" +42 ", {42}, {}},
      {"9223372036854775807", {9223372036854775807}, {}},
      {"4x", {}, {R"(Could not parse profile id from player profile: "4x")"}},
      {"", {}, {}},
  };
  for (const auto& [text, raised, errors] : cases) {
    SCOPED_TRACE(text);
    pages = {};
    AddPage(1).pageObjects = {ObjectOf(1, {Content(1, text)})};
    UsePages(R"(
- name: Profile
  TemplatePlayerProfileBehaviour:
    id: 1
    propertyCollection:
      - {id: 1, propertySource: self@TemplatePlayerProfileBehaviour, propertyName: playerProfile,
         propertyType: VostDigital.TavioStudio.PlayerProfile}
)");
    std::vector<std::int64_t> seen;
    // The listener is added in the callback of Open, when the object exists but the id has not
    // been raised yet.
    Open(1, [&seen] {
      Find<TemplatePlayerProfileBehaviour>("Profile").OnReady.AddListener(
          nullptr, [&seen](std::int64_t id) { seen.push_back(id); });
    });
    EXPECT_EQ(seen, raised);
    EXPECT_EQ(TakeErrors(), errors);
  }
}

}  // namespace
}  // namespace VostDigital::TavioStudio
