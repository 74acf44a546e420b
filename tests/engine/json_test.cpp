/*
 * Checks how records are turned into JSON and back through the field lists that they declare. The
 * records at the top cover numbers, strings, enums, base classes, shared pointers and nested
 * lists. Read and ReadInto are lenient about values that do not fit but strict about broken text,
 * while ReadWhole also insists on the required keys. Many tests compare the written form of a
 * record, which covers all its listed fields at once.
 */
#include "engine/json/json.h"

#include <bit>
#include <limits>
#include <random>

#include <gmock/gmock.h>

namespace VostDigital {
namespace {

// Written as its number. A number without a name is kept if it fits 32 bits.
enum class Shade : std::uint32_t { Light, Dark };

struct Tag {
  std::uint64_t id = 0;
  std::string text = "new";

  JSON_FIELDS(id, text)
};

// The trailing underscore of class_ is dropped in the key. The base's fields appear where the base
// is listed, and unlisted has no key at all, so it is neither read nor written.
struct Label : Tag {
  std::string class_;
  Shade shade = Shade::Dark;
  std::int32_t offset = -1;
  bool shown = false;
  std::shared_ptr<Tag> main;
  std::vector<std::shared_ptr<Tag>> others;
  std::vector<std::vector<std::string>> groups;
  int unlisted = 7;

  JSON_FIELDS(class_, JSON_BASE(Tag), shade, offset, shown, main, others, groups)
};

struct Measure {
  float narrow = 0;
  double wide = 0;

  JSON_FIELDS(narrow, wide)
};

// A list of tags, which says when it was made, and whose tags must say which they are.
struct TagList {
  std::string madeAt;
  std::vector<std::shared_ptr<Tag>> tags;
  std::string note = "none";

  JSON_FIELDS(madeAt, tags, note)
  JSON_REQUIRED(madeAt, tags)
};

// Makes the id that it inherits a required key, which it is not in the base.
struct NamedTag : Tag {
  JSON_FIELDS(JSON_BASE(Tag))
  JSON_REQUIRED(id)
};

// The id inside tags and main must be there, as both keys are required; spare is optional, and so
// a spare without an id is accepted.
struct NamedTagList {
  std::vector<NamedTag> tags;
  std::shared_ptr<NamedTag> main;
  NamedTag spare;

  JSON_FIELDS(tags, main, spare)
  JSON_REQUIRED(tags, main)
};

// A null main is written as a default record, so a reader finds an object there and not null.
constexpr std::string_view kNewLabel =
    R"({"class":"","id":0,"text":"new","shade":1,"offset":-1,"shown":false,)"
    R"("main":{"id":0,"text":"new"},"others":[],"groups":[]})";

TEST(Json, ReadsKeysInAnyOrderAndWritesThemInListedOrder) {
  EXPECT_EQ(Json::Write(Label()), kNewLabel);

  // The text starts with a byte order mark, which is skipped. 9007199254740993 is 2^53 + 1, which
  // a double cannot hold, so whole numbers must not pass through one. -2e3 is whole as well and
  // reads as -2000.
  const auto label = Json::Read<Label>(
      "\xEF\xBB\xBF"
      R"({
      "groups": [["a", "b"], []], "unlisted": 1, "others": [{"text": "x"}, null], "shown": true,
      "unknown": {"id": [5]}, "id": 18446744073709551615, "main": {"id": 9007199254740993},
      "offset": -2e3, "shade": 12, "class": "k"})");
  EXPECT_EQ(label.unlisted, 7);
  // A null in a list becomes a default record, so code that walks the list finds no empty pointer.
  EXPECT_TRUE(label.others.at(1));
  EXPECT_EQ(Json::Write(label),
            R"({"class":"k","id":18446744073709551615,"text":"new","shade":12,"offset":-2000,)"
            R"("shown":true,"main":{"id":9007199254740993,"text":"new"},)"
            R"("others":[{"id":0,"text":"x"},{"id":0,"text":"new"}],"groups":[["a","b"],[]]})");

  EXPECT_EQ(Json::Write(Json::Read<std::vector<Tag>>(R"([{"id":3}])")),
            R"([{"id":3,"text":"new"}])");
}

TEST(Json, AValueThatDoesNotFitLeavesTheDefault) {
  // Besides nulls and wrong types: -1 for an unsigned field, 2147483648 and 4294967296, each one
  // above its type's largest value, and 2.5 for a whole number.
  for (const char* text :
       {R"({"id":null,"text":null,"shade":null,"main":null,"others":null,"shown":null})",
        R"({"id":"5","text":5,"shade":"Light","main":[1],"others":{"id":1},"shown":1})",
        R"({"id":-1,"offset":2147483648,"shade":4294967296})", R"({"id":1e30,"offset":2.5})"}) {
    EXPECT_EQ(Json::Write(Json::Read<Label>(text)), kNewLabel) << text;
  }
  EXPECT_EQ(Json::Read<Measure>(R"({"narrow":1e300})").narrow, 0);
}

TEST(Json, ReadingIntoARecordChangesOnlyWhatTheTextHolds) {
  auto label = Json::Read<Label>(R"({"id":1,"main":{"id":2},"others":[{"id":3},{"id":4}]})");
  const std::shared_ptr<Tag> held = label.main;

  // An object is merged: main keeps its id of 2. A list is replaced whole: the new entry has id 0,
  // not the 3 of the one it displaces.
  Json::ReadInto(R"({"main":{"text":"b"},"others":[{"text":"c"}]})", label);
  EXPECT_EQ(label.id, 1);
  EXPECT_EQ(Json::Write(*label.main), R"({"id":2,"text":"b"})");
  EXPECT_EQ(Json::Write(label.others), R"([{"id":0,"text":"c"}])");
  // The changed main is a new object, so whoever shared the old one still sees the old text.
  EXPECT_EQ(held->text, "new");
}

TEST(Json, InvalidTextIsAnErrorThatLeavesTheRecordUntouched) {
  // Nesting this deep must end in an error, not exhaust the stack.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // Several of these hold a good id of 5 before the part that is wrong, so an untouched record
  // shows that nothing is stored until the whole text has been accepted.
  for (const std::string& text : std::vector<std::string>{
           "", " ", "<html>", R"({"id":5,"text":"cut)", R"({"id":5}{})", R"({"id":5,"x":tru})",
           "{\"id\":5,\"text\":\"\xFF\"}", "[]", "null", R"({"id":5,"x":)" + deep + "}"}) {
    Label label;
    EXPECT_THAT([&] { Json::ReadInto(text, label); }, testing::Throws<Json::Error>())
        << text.substr(0, 30);
    EXPECT_EQ(Json::Write(label), kNewLabel);
  }
  // Reports failure by its empty result instead of throwing; an object is no list.
  EXPECT_FALSE(Json::TryRead<std::vector<Tag>>("{}"));
}

TEST(Json, AWholeRecordHasEachRequiredKeyWithAValueOfItsType) {
  for (const char* text : {"", "{}", "[]", R"({"tags":[]})", R"({"madeAt":"x"})",
                           R"({"madeAt":5,"tags":[]})", R"({"madeAt":null,"tags":[]})",
                           R"({"madeAt":"x","tags":{}})", R"({"madeAt":"x","tags":[1]})",
                           R"({"madeAt":"x","tags":[null]})", R"({"madeAt":"x","tags":[[]]})"}) {
    // Not the default, so a madeAt that was cleared or overwritten before the failure would show.
    TagList list{.madeAt = "before"};
    // Unlike the lenient reading above, a required list with an entry of the wrong type is an
    // error, not a list with defaults in it.
    EXPECT_THAT([&] { Json::ReadWhole(text, list); }, testing::Throws<Json::Error>()) << text;
    EXPECT_EQ(list.madeAt, "before");
  }
  // Those of the records in a required key, down to a base's.
  for (const char* text :
       {R"({"tags":[{"id":1},{"text":"x"}],"main":{"id":2}})", R"({"tags":[],"main":{}})",
        R"({"tags":[{"id":"1"}],"main":{"id":2}})", R"({"tags":[],"main":null})"}) {
    NamedTagList list;
    EXPECT_THAT([&] { Json::ReadWhole(text, list); }, testing::Throws<Json::Error>()) << text;
  }

  // The other keys are read as ReadInto reads them.
  TagList list;
  // An entry without keys will do here, as Tag requires none.
  Json::ReadWhole(R"({"madeAt":"x","tags":[{}],"note":5,"more":[]})", list);
  EXPECT_EQ(Json::Write(list), R"({"madeAt":"x","tags":[{"id":0,"text":"new"}],"note":"none"})");
  NamedTagList named;
  Json::ReadWhole(R"({"tags":[{"id":1}],"main":{"id":2},"spare":{"text":"x"}})", named);
  EXPECT_EQ(Json::Write(named), R"({"tags":[{"id":1,"text":"new"}],"main":{"id":2,"text":"new"},)"
                                R"("spare":{"id":0,"text":"x"}})");
}

TEST(Json, EveryTextIsWrittenSoThatItCanBeRead) {
  // The length of 8 is given because the text holds a zero byte, at which a plain literal would
  // end. Each byte that is not valid UTF-8 becomes one replacement character, so the three bytes
  // of the encoded surrogate become three.
  const std::pair<std::string, std::string> cases[] = {
      {std::string("\"\\/\n\t\x01\0,", 8), R"(\"\\/\n\t\u0001\u0000,)"},
      {"ação € 😀", "ação € 😀"},
      {"a\xE9z", "a\uFFFDz"},
      {"cut \xF0\x9F", "cut \uFFFD\uFFFD"},
      {"\xC0\x80", "\uFFFD\uFFFD"},
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"}};
  for (const auto& [text, written] : cases) {
    EXPECT_EQ(Json::Write(std::vector{text}), "[\"" + written + "\"]");
  }

  // A fixed seed gives the same noise in each run, so a failure can be repeated.
  std::mt19937 random(1);
  Tag noise{.text = std::string(200'000, 0)};
  for (char& byte : noise.text) byte = static_cast<char>(random());
  EXPECT_TRUE(Json::TryRead<Tag>(Json::Write(noise)));
}

TEST(Json, FloatsReadBackExactly) {
  // The float is written in its own shortest form, 0.1, not with the digits that it would show as
  // a double.
  EXPECT_EQ(Json::Write(Measure{0.1f, 2}), R"({"narrow":0.1,"wide":2})");
  // JSON has no form for these, so they are written as 0 and the text stays readable.
  EXPECT_EQ(Json::Write(Measure{NAN, INFINITY}), R"({"narrow":0,"wide":0})");

  // Thirds, the largest and smallest values and other awkward ones: the digits written must lead
  // back to the very same number, so the comparison allows no tolerance.
  for (const Measure measure :
       {Measure{1.0f / 3, 1.0 / 3},
        Measure{std::bit_cast<float>(0x15AE43FD), 1.2345678901234568e20},
        Measure{std::numeric_limits<float>::max(), std::numeric_limits<double>::lowest()},
        Measure{std::numeric_limits<float>::denorm_min(), 5e-324}}) {
    const auto read = Json::Read<Measure>(Json::Write(measure));
    EXPECT_EQ(read.narrow, measure.narrow);
    EXPECT_EQ(read.wide, measure.wide);
  }
}

}  // namespace
}  // namespace VostDigital
