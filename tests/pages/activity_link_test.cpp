/*
 * Checks how a link to a node turns the last grades of the activities behind it into an absolute
 * grade, a relative grade, points and a date. SetUp first switches the C, C++ and Qt locales to a
 * decimal comma, so weights and grades written with a point must be read without regard to the
 * locale. Show then rebuilds pages, scene and activity records for each case, and opens page 1
 * last, when everything it reads is in place.
 */
#include <clocale>
#include <cstdlib>
#include <locale>

#include <QLocale>

#include <fmt/format.h>

#include "app/controller_test.h"
#include "pages/links/template_activity_link_behaviour.h"
#include "records/activities/activity_manager.h"

namespace VostDigital::TavioStudio {
namespace {

// Node 5 weighs activities: 11 was last graded 0.5, 13 was graded 1, 12 was never attempted.
// Node 6 is another node that weighs them, and 99 has no page.
class ActivityLinkTest : public ControllerTest {
 protected:
  struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
  };

  // On a device that writes decimals with a comma and groups digits with a point.
  void SetUp() override {
    device().given.language = "pt";
    device().given.region = "BR";
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The locale owns the facet made with new and deletes it. Being unnamed, this locale leaves
    // the C library's own setting alone, hence the separate setlocale below.
    std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    setenv("LOCPATH", TAVIO_LOCALES, 1);
    std::setlocale(LC_NUMERIC, "pt_BR.UTF-8");
    unsetenv("LOCPATH");
    // std::to_string follows the C locale, so this stops the test when the pt_BR data was not
    // found and setlocale changed nothing.
    ASSERT_EQ(std::to_string(0.5), "0,500000");
    Start();
  }
  void TearDown() override {
    std::locale::global(std::locale::classic());
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
  }

  // Shows a page whose link leads to node 5.
  TemplateActivityLinkBehaviour& Show(const std::string& five, const std::string& six = "") {
    pages = {};
    AddPage(1).pageObjects = {ObjectOf(1, {Content(1, "5")})};
    PageNodeFK& node = *AddPage(5, 1).pageNode;
    node.activityNodes = five;
    node.activityWeightSum = 4;
    AddPage(6, 1).pageNode->activityNodes = six;
    for (const std::uint64_t activity : {11, 12, 13})
      AddPage(activity, 5).setKind(PageKind::Activity);
    UsePages(R"(
- name: Link
  LifecycleEventsUtil: {}
  TemplateActivityLinkBehaviour:
    id: 1
    propertyCollection:
      - {id: 1, propertySource: self@TemplateActivityLinkBehaviour, propertyName: activityLink,
         propertyType: VostDigital.TavioStudio.ActivityLink}
    OnReady: {self.DebugLog: ready}
)");
    ActivityManager::SetActivityCollection(
        std::make_shared<ActivityCollection>(Json::Read<ActivityCollection>(
            R"({"collection":[)"
            R"({"pageNode":{"id":11},"attempt":1,"grade":0.5,"localDate":"2026-03-01T10:00:00.000Z"},)"
            R"({"pageNode":{"id":13},"attempt":2,"grade":1,"localDate":"2026-05-01T10:00:00.000Z"}]})")),
        false);
    Open(1);
    return Find<TemplateActivityLinkBehaviour>("Link");
  }
};

TEST_F(ActivityLinkTest, WeighsTheLastAttemptsOfTheActivitiesBehindANode) {
  // A weight left out or unreadable counts as 1. For "11:2,12" the absolute grade is (0.5 * 2 + 0)
  // / 3 = 1/3, while the relative one leaves out the unattempted 12: 1 / 2 = 0.5. Read with a
  // decimal comma, "11:0.5" would weigh 0 and the second case would give 1 instead of 1.25 / 1.5.
  // Weights that add up to 0 give grade 0, and with no attempt the date stays in month 1.
  const struct {
    std::string five, six;
    float absolute, relative;
    int lastMonth;
  } cases[] = {
      {"11:2,12", "", 1.0f / 3, 0.5f, 3},
      {"11:0.5,13", "", 1.25f / 1.5f, 1.25f / 1.5f, 5},
      {"11,5,99", "", 0.25f, 0.25f, 3},
      {"11:x,13", "", 0.75f, 0.75f, 5},
      {"11:0,13:0", "", 0, 0, 5},
      {"12", "", 0, 0, 1},
      // Back to a node above it on the way: 6 holds only 13.
      {"11,6", "5,13", 0.75f, 0.75f, 5},
      {"6", "6,5,12", 0, 0, 1},
  };
  for (const auto& [five, six, absolute, relative, lastMonth] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", five, six));
    const auto& link = Show(five, six);
    EXPECT_THAT(TakeLog(LogLevel::Message), testing::Contains("ready").Times(1));
    EXPECT_EQ(link.activityNodeId(), 5);
    EXPECT_NEAR(link.absoluteGrade(), absolute, 1e-6);
    EXPECT_NEAR(link.relativeGrade(), relative, 1e-6);
    // Points are the absolute grade times the node's activityWeightSum, 4.
    EXPECT_NEAR(link.absolutePoints(), absolute * 4, 1e-5);
    EXPECT_EQ(link.lastDateFinished().parts().month, lastMonth);
  }
}

}  // namespace
}  // namespace VostDigital::TavioStudio
