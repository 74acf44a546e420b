/*
 * Checks that a caption picks its text by number from the language table, which the test fills
 * before the scene loads, and falls back to the text of the bare key.
 */
#include "sample/scripts/caption.h"

#include "engine/graphics/text.h"
#include "support/app/app_test.h"

namespace VostDigital::TavioStudio {
namespace {

class CaptionTest : public AppTest {};

TEST_F(CaptionTest, AChoiceTakesTheTextOfItsNumberOrElseThatOfItsKey) {
  app().i18nFileAvaiable = true;
  app().currentI18n = std::make_shared<I18n>(I18n{.i18n = {
                                                      {"page.for", "Made for some"},
                                                      {"page.for.1", "Made for learners"},
                                                      {"page.for.2", "Made for tutors"},
                                                  }});
  LoadScene(R"(
- name: Label
  Text: {}
  Caption: {key: page.for})");
  const struct {
    double number;
    std::string shown;
  } cases[] = {{1, "Made for learners"}, {2.2, "Made for tutors"}, {3, "Made for some"}};
  // 2.2 shows what `page.for.2` holds, so a fraction still finds a text; 3 has no entry and gets
  // that of `page.for`.
  for (const auto& row : cases) {
    Find<Sample::Caption>("Label").ShowChoice(row.number);
    EXPECT_EQ(Find<Text>("Label").text(), row.shown) << row.number;
  }
}

}  // namespace
}  // namespace VostDigital::TavioStudio
