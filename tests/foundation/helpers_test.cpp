
/*
 * Checks the helpers for paths, files, text comparison, versions, cultures, dates, colours,
 * arrays, geometry and components, largely at their edge cases. The tests are independent of each
 * other and run on the test device, whose language, clock zone and disk failures they set where a
 * result depends on them. Tables of cases are used where one rule has many inputs, and each row
 * then goes through the same checks.
 */
#include <filesystem>
#include <memory>

#include <gmock/gmock.h>
#include <unicode/timezone.h>

#include "foundation/extensions/arrays.h"
#include "foundation/extensions/components.h"
#include "foundation/extensions/dates.h"
#include "foundation/extensions/geometry.h"
#include "foundation/extensions/text_colors.h"
#include "foundation/extensions/texts.h"
#include "foundation/io_utils.h"
#include "foundation/text/compare_utils.h"
#include "foundation/text/culture.h"
#include "foundation/text/version_compare_utils.h"
#include "support/device/device_test.h"

namespace VostDigital::TavioStudio {
namespace {

using namespace ExtensionUtils;
using testing::ElementsAre;
using HelpersTest = DeviceTest;

TEST_F(HelpersTest, PathsAreJoinedAndComparedWithForwardSlashes) {
  // Empty parts are skipped, and backslashes become single forward slashes.
  EXPECT_EQ(IOUtils::CombinePaths({"apps/", "", "AB\\C\\", "pages.json"}), "apps/AB/C/pages.json");
  // A part that begins at the root discards what came before it.
  EXPECT_EQ(IOUtils::CombinePaths({"apps", "/root", "x"}), "/root/x");
  EXPECT_TRUE(IOUtils::EqualsAbsolutePaths("/a/b/../c", "/a/./c"));
  EXPECT_FALSE(IOUtils::EqualsAbsolutePaths("/a/c", "/a/C"));
  EXPECT_TRUE(
      IOUtils::EqualsRelativePaths("x/y", (std::filesystem::current_path() / "x/y").string()));
  // The length is given because the text has a zero byte in it, where a plain literal would end. A
  // slash is invalid in a file name but allowed in a path.
  EXPECT_EQ(IOUtils::RemoveInvalidFileNameChars({"a/b\0c", 5}, "_"), "a_b_c");
  EXPECT_EQ(IOUtils::RemoveInvalidPathChars({"a/b\0c", 5}), "a/bc");
}

TEST_F(HelpersTest, OnlyAFailureOfTheDiskIsAnError) {
  // Deleting what is missing and creating what exists both count as success.
  IOUtils::DeleteFile("missing");
  IOUtils::DeleteDirectory("missing", false);
  IOUtils::CreateDirectoryParent("a/b/file");
  IOUtils::CreateDirectory("a/b");

  // DeleteFile leaves a folder alone without an error, as the check on "a/b" below shows.
  IOUtils::DeleteFile("a");
  EXPECT_THROW(IOUtils::DeleteDirectory("a", false), IOError);
  EXPECT_TRUE(files().FolderExists("a/b"));
  IOUtils::DeleteDirectory("a", true);
  EXPECT_FALSE(files().FolderExists("a"));

  // From here on the disk fails at the first operation.
  files().FailFrom(1);
  EXPECT_THROW(IOUtils::WriteFile("file", "x"), IOError);
  EXPECT_THROW(IOUtils::CreateDirectory("c"), IOError);
}

TEST_F(HelpersTest, ComparisonIgnoresCaseAndAccents) {
  EXPECT_TRUE(CompareUtils::Equals("AÇÃO", "acao"));
  EXPECT_FALSE(CompareUtils::Equals("video/mp4", "videomp4"));
  // É ranks as a plain e and so comes before f; by bytes it would come after.
  EXPECT_LT(CompareUtils::Compare("Ébano", "faca"), 0);

  // Positions count UTF-8 bytes: the emoji takes four, so the first é of "😀é pé" is at 4 and the
  // last at 8. An e with a combining accent matches the composed É. Matches may overlap, so the
  // last "AA" in "aaa" is at 1, and an empty text is last found at the very end.
  const struct {
    const char *text, *searched;
    int first, last;
    bool prefix, suffix;
  } cases[] = {{"", "", 0, 0, true, true},
               {"abc", "", 0, 3, true, true},
               {"", "a", -1, -1, false, false},
               {"matemática", "MAT", 0, 4, true, false},
               {"informática", "ATICA", 6, 6, false, true},
               {"😀é pé", "E", 4, 8, false, true},
               {"cafe\u0301", "FÉ", 2, 2, false, true},
               {"aaa", "AA", 0, 1, true, true},
               {"abc", "abcd", -1, -1, false, false}};
  for (const auto& [text, searched, first, last, prefix, suffix] : cases) {
    SCOPED_TRACE(fmt::format("{} in {}", searched, text));
    EXPECT_EQ(CompareUtils::IndexOf(text, searched), first);
    EXPECT_EQ(CompareUtils::LastIndexOf(text, searched), last);
    EXPECT_EQ(CompareUtils::StartsWith(text, searched), prefix);
    EXPECT_EQ(CompareUtils::EndsWith(text, searched), suffix);
  }
}

TEST_F(HelpersTest, VersionsAreComparedNumberByNumber) {
  // Missing parts count as zero, and 10 ranks above 9 because parts are compared as numbers. "v1"
  // and a number too large for 32 bits both rank below 1.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"1.2", "1.2.0", 0},    {"1.10", "1.9", 1}, {"v1.2", "1.2", -1},
      {"1.2-beta", "1.2", 0}, {"", "0", 0},       {"99999999999.1", "1.2", -1}};
  for (const auto& [first, second, order] : cases) {
    EXPECT_EQ(VersionCompareUtils::Compare(first, second), order) << first;
    // Swapping the two versions must turn the sign around.
    EXPECT_EQ(VersionCompareUtils::Compare(second, first), -order) << first;
  }
}

TEST_F(HelpersTest, DatesReadAsTheirLanguageWritesThem) {
  const DateTime evening = *DateTime::From({2027, 1, 17, 21, 5}, DateTime::Kind::Local);
  const struct {
    std::string culture, text;
  } cases[] = {
      {"en-US", "Jan 17, 2027, 9:05\u202fPM"},
      {"pt-BR", "17 de jan. de 2027, 21:05"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(Culture::Find(row.culture).value().FormatDateAndTime(evening), row.text);
  }
  // The reading is shown as it is, whatever zone ICU takes the machine to be in.
  const std::unique_ptr<icu::TimeZone> before(icu::TimeZone::createDefault());
  // ICU takes ownership of the zone passed to adoptDefault. The default belongs to the whole
  // process, so the earlier one is put back below for the tests that follow.
  icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("Asia/Tokyo"));
  EXPECT_EQ(Culture::Find("pt-BR").value().FormatDateAndTime(evening), "17 de jan. de 2027, 21:05");
  icu::TimeZone::setDefault(*before);
}

TEST_F(HelpersTest, TextsFollowTheirCulture) {
  device().given.language = "tr";
  // Turkish has a dotted capital İ; the invariant form must ignore the device's language.
  EXPECT_EQ(ToTitleCase("istanbul"), "İstanbul");
  // A word written wholly in capitals is kept as it is. A hyphen begins a new word but an
  // apostrophe does not, hence "É-Bom" and "D'água".
  EXPECT_EQ(ToTitleCaseInvariant("istanbul hELLO WORLD, d'ÁGUA é-bom"),
            "Istanbul Hello WORLD, D'água É-Bom");
  // Characters are reversed whole; turning the bytes around would break "ã" and the emoji.
  EXPECT_EQ(Reverse("ação😀"), "😀oãça");

  // German sorts ä with a, whereas Swedish places it after z.
  EXPECT_LT(Culture::Find("de-DE").value().Compare("ä", "z"), 0);
  EXPECT_GT(Culture::Find("sv-SE").value().Compare("ä", "z"), 0);
  EXPECT_LT(Culture().Compare("a", "A"), 0);
  EXPECT_FALSE(Culture::Find("zz-ZZ"));
  EXPECT_FALSE(Culture::Find("not a name"));
}

TEST_F(HelpersTest, DateTextsAreInUtcInEveryZone) {
  // The extra 9,999 ticks must not round .089 up to .090.
  const DateTime reading = *DateTime::From({2021, 3, 4, 2, 6, 7, 89}) + TimeSpan{9'999};
  const std::pair<const char*, const char*> cases[] = {
      {"UTC", "2021-03-04T02:06:07.089Z"},
      {"America/Sao_Paulo", "2021-03-04T05:06:07.089Z"},
      {"Asia/Kolkata", "2021-03-03T20:36:07.089Z"}};
  for (const auto& [zone, text] : cases) {
    clock().zone = zone;
    // The reading has no stated kind and is taken as local time: 02:06 in São Paulo is 05:06 in
    // UTC.
    EXPECT_EQ(ToISOString(reading), text);
    // The same ticks marked as UTC are written unchanged, whatever the zone.
    EXPECT_EQ(ToISOString(DateTime(reading.ticks(), DateTime::Kind::Utc)), cases[0].second);
    EXPECT_EQ(ParseDate(text).parts().hour, 2);
    EXPECT_EQ(ToISOString(ParseDate(text)), text);
    // The zero date is not shifted by the zone, so it survives the trip to text and back. A text
    // that cannot be read gives zero as well.
    EXPECT_EQ(ToISOString(DateTime()), "0001-01-01T00:00:00.000Z");
    EXPECT_TRUE(ParseDate(kZeroDateText).isZero());
    EXPECT_TRUE(ParseUtcDate("soon").isZero());
  }
  // The sign stands before the days, which are written even when they are zero.
  EXPECT_EQ(ToISOString(TimeSpan::FromMinutes(-90)), "-0.01:30:00.000");
}

TEST_F(HelpersTest, ColoursToAndFromHexadecimal) {
  // Components are clamped to 0 and 1, and 0.5 * 255 = 127.5 rounds up to 128, which is 80 in
  // hexadecimal.
  EXPECT_EQ(ToHexString(Color{1, 0.5f, -1, 2}), "#FF8000FF");
  EXPECT_EQ(ToColorHexString({1, 0.5f, 0, 1}, true, false), "FF8000");
  EXPECT_EQ(ToHexString(FromHtmlString(Color32(), "#f808")), "#FF880088");
  EXPECT_THAT([] { FromHtmlString(Color(), "#12"); },
              testing::ThrowsMessage<FormatError>("Unable to convert the HTML string \"#12\"."));
}

TEST_F(HelpersTest, ArraysAtTheirEdges) {
  std::vector<int> numbers{1, 2, 3};
  const auto odd = [](int number) { return number % 2 == 1; };
  EXPECT_EQ(FindIndex(numbers, odd), 0);
  EXPECT_EQ(FindLastIndex(numbers, odd), 2);
  EXPECT_EQ(FindIndex(std::vector{2}, odd), -1);
  EXPECT_EQ(FindLastIndex(std::vector{2}, odd), -1);
  // RemoveAt returns a new list and leaves numbers as it was. An index outside the list removes
  // nothing.
  EXPECT_THAT(RemoveAt(numbers, 1), ElementsAre(1, 3));
  EXPECT_EQ(RemoveAt(numbers, 3), numbers);
  EXPECT_EQ(RemoveAt(numbers, -1), numbers);
  std::vector<int> seen;
  ForEach(numbers, [&](int number) { seen.push_back(number); });
  EXPECT_EQ(seen, numbers);
  // The function returns a sign, not a bool: b - a is negative when a is larger, so larger numbers
  // come first. Sort changes numbers itself, while Reverse returns its result.
  Sort(numbers, [](int a, int b) { return b - a; });
  EXPECT_THAT(Reverse(numbers), ElementsAre(1, 2, 3));
}

TEST_F(HelpersTest, OffsetsSideBySideAndVectorsAcross) {
  constexpr RectOffset offset{1, 2, 3, 4};
  EXPECT_EQ(Zero(offset), (RectOffset{}));
  EXPECT_EQ(One(offset), (RectOffset{1, 1, 1, 1}));
  EXPECT_EQ(Multiply(offset, -2), (RectOffset{-2, -4, -6, -8}));
  EXPECT_EQ(Add(offset, 1), (RectOffset{2, 3, 4, 5}));
  EXPECT_EQ(Inverse(Vector2{1, 2}), (Vector2{2, 1}));
  EXPECT_EQ(Inverse(Vector2Int{1, 2}), (Vector2Int{2, 1}));
  // Only x and y change places; z stays.
  EXPECT_EQ(Inverse(Vector3{1, 2, 3}), (Vector3{2, 1, 3}));
  EXPECT_EQ(Inverse(Vector3Int{1, 2, 3}), (Vector3Int{2, 1, 3}));
}

TEST_F(HelpersTest, ComponentsThatSurviveLoadsAreNotOfTheActiveScene) {
  struct Marker : Component {};
  const std::vector all{&SceneObject::Create("Kept").AddComponent<Marker>(),
                        &SceneObject::Create("Page").AddComponent<Marker>()};
  auto active = FilterActiveSceneComponents(all);
  // The filter was made before this call, yet it leaves Kept out, so it tests each component only
  // when it is read.
  all[0]->sceneObject().SurviveSceneLoads();
  EXPECT_THAT(std::vector(active.begin(), active.end()), ElementsAre(all[1]));
}

}  // namespace

}  // namespace VostDigital::TavioStudio
