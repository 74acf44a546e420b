/*
 * Checks colours, curves and dates against tables of expected results. Where a parser returns
 * nothing for bad input, the table holds an empty text, so good and bad cases share one loop. The
 * date tests set the zone of the test clock first, which makes local time independent of the
 * machine.
 */
#include "engine/values/color.h"
#include "engine/values/curve.h"
#include "engine/values/date_time.h"
#include "support/engine_test.h"

namespace VostDigital {
namespace {

using ValuesTest = EngineTest;

std::string Reading(DateTime value) {
  const auto p = value.parts();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", p.year, p.month, p.day, p.hour,
                     p.minute, p.second, p.millisecond);
}

TEST_F(ValuesTest, HtmlColours) {
  // Short forms double each digit, and a missing alpha counts as FF. "#-12345" has the right
  // length, but a sign is not a digit.
  const std::pair<const char*, const char*> cases[] = {
      {"#f80", "FF8800FF"},    {"#F808", "FF880088"},
      {"#102030", "102030FF"}, {"#FF000080", "FF000080"},
      {"teal", "008080FF"},    {"#12345", ""},
      {"#-12345", ""},         {"", ""},
      {"102030", ""},
  };
  for (const auto& [text, expected] : cases) {
    const auto color = ParseHtmlColor(text);
    EXPECT_EQ(color ? ToHtmlStringRGBA(*color) : "", expected) << text;
  }
}

TEST_F(ValuesTest, CurvesEaseAndHoldTheirEnds) {
  const Curve ease = Curve::EaseInOut(0, 1, 2, 3);
  // A quarter of the way, 3s² - 2s³ is 0.15625, and 1 + 2 * 0.15625 = 1.3125.
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 1.3125f);
  EXPECT_EQ(ease.Evaluate(-1), 1);
  EXPECT_EQ(ease.Evaluate(9), 3);
  EXPECT_EQ(Curve().Evaluate(0.3f), 0.3f);
}

TEST_F(ValuesTest, DatesWithAZoneAreReadIntoLocalTime) {
  clock().zone = "America/Sao_Paulo";
  // São Paulo is three hours behind UTC. Digits past the millisecond are cut, not rounded, and a
  // text without a zone keeps its reading. The earliest date stays put, as three hours less would
  // fall before year 1.
  const std::pair<const char*, const char*> cases[] = {
      {"2021-03-04T05:06:07.0899Z", "2021-03-04 02:06:07.089"},
      {"2021-03-04T05:06:07+05:30", "2021-03-03 20:36:07.000"},
      {" 2021-03-04 05:06 ", "2021-03-04 05:06:00.000"},
      {"2020-02-29", "2020-02-29 00:00:00.000"},
      {"0001-01-01T00:00:00.000Z", "0001-01-01 00:00:00.000"},
      {"2021-02-29", ""},
      {"2021-03-04T25:00", ""},
      {"2021-03-04x", ""},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) {
    const auto date = DateTime::Parse(text);
    EXPECT_EQ(date ? Reading(*date) : "", expected) << text;
  }
}

TEST_F(ValuesTest, LocalTimeGoesBackToTheSameMomentAcrossSummerTime) {
  clock().zone = "Europe/Berlin";
  // The steps run from 22:00 to 03:30 UTC, across the change at 01:00. In October 00:30 and 01:30
  // UTC both read 02:30 in Berlin, so the reading alone would not lead back to the right moment.
  for (const int month : {3, 10}) {
    const DateTime start =
        *DateTime::From({2023, month, month == 3 ? 25 : 28, 22}, DateTime::Kind::Utc);
    for (int halfHours = 0; halfHours < 12; ++halfHours) {
      const DateTime moment = start + TimeSpan::FromMinutes(30 * halfHours);
      EXPECT_EQ(Reading(moment.ToLocalTime().ToUniversalTime()), Reading(moment));
    }
  }
}

}  // namespace
}  // namespace VostDigital
