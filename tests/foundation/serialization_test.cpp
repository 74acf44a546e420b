
/*
 * Checks how typed values become text and come back, in a process whose locale writes a decimal
 * comma. Plain types are converted directly, and ExpectText tests both directions along with the
 * registered type name. Media types go through FakeMediaSource, which holds back the texture and
 * sound callbacks until a test calls them. Results handed to callbacks gather in delivered, in
 * order of arrival. The last test fills typed fields from a scene and checks conversions between
 * kinds of values and the paths of files.
 */
#include <clocale>
#include <locale>

#include <gmock/gmock.h>

#include "engine/json/json.h"
#include "engine/reflection/reflect.h"
#include "foundation/model/app_data.h"
#include "foundation/values/binary_file.h"
#include "foundation/values/media_source.h"
#include "foundation/values/plain_text.h"
#include "foundation/values/serialization_manager.h"
#include "support/device/device_test.h"

namespace VostDigital::TavioStudio {
namespace {

using namespace SerializationManager;
using testing::ElementsAre;

struct FakeMediaSource final : MediaSource {
  // Filled by texture requests alone, as hash and type with a space between.
  std::vector<std::string> asked;
  // The callback of the latest request, kept so that a test can finish the download when it
  // chooses, with an error text and an object.
  Done<Texture> texture;
  Done<AudioClip> sound;

  std::string LocalPath(const std::string& hash, bool prefix) const override {
    return (prefix ? "file://" : "") + hash;
  }
  std::string PackedPath(const std::string& hash, bool) const override { return "packed/" + hash; }
  std::string DownloadUrl(const std::string& hash) const override { return "download/" + hash; }
  std::string StreamUrl(const std::string& hash) const override { return "stream/" + hash; }

  void Fetch(const std::string& hash, const std::string& type, Done<Texture> done) override {
    asked.push_back(hash + " " + type);
    texture = done;
  }
  void Fetch(const std::string&, const std::string&, Done<AudioClip> done) override {
    sound = done;
  }
  void Fetch(const std::string&, const std::string&, Done<VideoClip> done) override {
    // No error and no object either: the case in which the receiver has to notice the missing
    // result itself.
    done("", nullptr);
  }
  void Fetch(const std::string&, const std::string&, Done<SceneBundle> done) override {
    done("", nullptr);
  }
};

// A component whose reflected fields a scene text can fill, so that link and file are read as they
// would be from a real scene.
class Handout final : public Component {
  REFLECTED(Handout, Component)

 public:
  ProgressLink link;
  PDFFile file;
};

REFLECT(Handout) {
  REFLECT_FIELD(link);
  REFLECT_FIELD(file);
}

// Every test here runs where one half is written 0,5.
class SerializationTest : public DeviceTest {
 protected:
  struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };

  void SetUp() override {
    // The C++ locale takes ownership of the new facet. It has no name, so the C library gets its
    // own setting below.
    std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    // The directory counts only while the locale is looked up, so the variable is removed straight
    // afterwards.
    setenv("LOCPATH", TAVIO_LOCALES, 1);
    std::setlocale(LC_NUMERIC, "pt_BR.UTF-8");
    unsetenv("LOCPATH");
    // If the locale could not be loaded, numbers would keep their point and the tests would prove
    // nothing, so they stop here.
    ASSERT_EQ(std::to_string(0.5), "0,500000");
  }
  // The classic locale has a name, so this one call resets the C library too.
  void TearDown() override { std::locale::global(std::locale::classic()); }

  template <class T>
  static void ExpectText(const T& value, std::string_view typeName, const std::string& text) {
    SCOPED_TRACE(text);
    EXPECT_EQ(TypeOf<T>().name, typeName);
    EXPECT_EQ(SerializeValue(Value::Of(value), typeName), text);
    EXPECT_EQ(DeserializeValue(text, typeName).As<T>(), value);
  }

  // The runtime owns the source; the fixture keeps a reference to steer it.
  FakeMediaSource& media = runtime().Provide<MediaSource>(std::make_unique<FakeMediaSource>());
  std::vector<Value> delivered;
  ValueCallback collect = [this](const Value& value) { delivered.push_back(value); };
};

TEST_F(SerializationTest, EveryPlainTypeHasItsNameAndText) {
  clock().zone = "America/Sao_Paulo";
  // 16777217 is 2^24 + 1, the first whole number a float cannot hold, so a detour through float
  // would show.
  ExpectText(16777217, "System.Int32", "16777217");
  ExpectText(INT32_MIN, "System.Int32", "-2147483648");
  ExpectText(INT64_MAX, "System.Int64", "9223372036854775807");
  ExpectText(0.1f, "System.Single", "0.1");
  ExpectText(-1.5e15, "System.Double", "-1.5E+15");
  ExpectText(true, "System.Boolean", "true");
  ExpectText(std::string(" a,b "), "System.String", " a,b ");
  // The local time 02:06 in São Paulo is three hours behind UTC, so the text says 05:06.
  ExpectText(*DateTime::From({2021, 3, 4, 2, 6, 7, 89}), "System.DateTime",
             "2021-03-04T05:06:07.089Z");
  ExpectText(DateTime(), "System.DateTime", "0001-01-01T00:00:00.000Z");
  // 93784.005 seconds are one day, 2 hours, 3 minutes and 4.005 seconds.
  ExpectText(TimeSpan::FromSeconds(93784.005), "System.TimeSpan", "1.02:03:04.005");
  ExpectText(Vector2{0.5f, 2}, "CorvaEngine.Vector2", "0.5,2");
  ExpectText(Vector2Int{16777217, -2}, "CorvaEngine.Vector2Int", "16777217,-2");
  ExpectText(Vector3{1.5f, -2, 0}, "CorvaEngine.Vector3", "1.5,-2,0");
  ExpectText(Vector3Int{1, 2, 3}, "CorvaEngine.Vector3Int", "1,2,3");
  ExpectText(Vector4{1, 2, 3, 4}, "CorvaEngine.Vector4", "1,2,3,4");
  ExpectText(Rect{1, 2, 3, 4.5f}, "CorvaEngine.Rect", "1,2,3,4.5");
  ExpectText(RectInt{1, 2, 3, 4}, "CorvaEngine.RectInt", "1,2,3,4");
  ExpectText(Bounds{{1, 2, 3}, {4, 5, 6}}, "CorvaEngine.Bounds", "1,2,3,4,5,6");
  ExpectText(BoundsInt{{1, 2, 3}, {4, 5, 6}}, "CorvaEngine.BoundsInt", "1,2,3,4,5,6");
  ExpectText(Color{1, 0.5f, 0, 0.25f}, "CorvaEngine.Color", "1,0.5,0,0.25");
  // Bytes are written as fractions of 255, so 128 becomes 0.5019608, and reading has to give 128
  // again.
  ExpectText(Color32{255, 0, 128, 255}, "CorvaEngine.Color32", "1,0,0.5019608,1");
  ExpectText(Link("42"), "VostDigital.TavioStudio.Link", "42");

  // The comma in the expected text ends the number, so 0.5 has to be written without further
  // digits.
  EXPECT_THAT(Json::Write(Json::Read<AppData>(R"({"passingGrade":0.5})")),
              testing::HasSubstr(R"("passingGrade":0.5,)"));
}

TEST_F(SerializationTest, OtherSpellingsAreReadAndWrittenBackPlainly) {
  // Halves go to the even number, so 2.5 gives 2 and 3.5 gives 4. Commas may group the digits of a
  // single number, but in a vector they part the components, and parts beyond those needed are
  // ignored. A Single is written with 7 digits and a Double with 15. Color components outside 0 to
  // 1 are clamped.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"System.Int32", "2.5", "2"},
      {"System.Int32", "3.5", "4"},
      {"System.Int32", "1E3", "1000"},
      {"System.Int32", " +16,777,217 ", "16777217"},
      {"System.Int64", "9007199254740993", "9007199254740993"},
      {"System.Single", "12345678", "1.234568E+07"},
      {"System.Single", "1,234,567", "1234567"},
      {"System.Single", ".0001", "0.0001"},
      {"System.Single", "0.00001", "1E-05"},
      {"System.Single", "-1e-60", "0"},
      {"System.Single", "-Infinity", "-Infinity"},
      {"System.Double", "0.12345678901234567", "0.123456789012346"},
      {"System.Boolean", " TRUE\n", "true"},
      {"System.TimeSpan", "1:2:3.5", "0.01:02:03.500"},
      {"CorvaEngine.Vector2Int", "0.5, 1.5,x", "0,2"},
      {"CorvaEngine.Color32", "2,-1,0,1", "1,0,0,1"}};
  for (const auto& [type, text, written] : cases) {
    EXPECT_EQ(SerializeValue(DeserializeValue(text, type), type), written) << text;
  }
}

TEST_F(SerializationTest, ATextThatDoesNotParseGivesNoValue) {
  // The whole numbers lie just outside their ranges, and the date does not exist. An hour of 24 is
  // refused because days have a place of their own, and a vector with an empty or absent part
  // fails as a whole.
  const std::pair<const char*, std::vector<const char*>> cases[] = {
      {"System.Int32", {"x", " ", "2147483648", "-2147483649", "3e9", "NaN", "--1", "0x10"}},
      {"System.Int64", {"9223372036854775808", "1e19"}},
      {"System.Single", {"1e39", "1.5,0", "1e", ".", "inf"}},
      {"System.Boolean", {"1"}},
      {"System.DateTime", {"2021-02-30"}},
      {"System.TimeSpan", {"24:00:00", "1:2", "0:0:0.", "0:-1:0", "99999999.00:00:00"}},
      {"CorvaEngine.Vector3", {"1,2", "1,,3"}}};
  for (const auto& [type, texts] : cases) {
    for (const char* text : texts) {
      EXPECT_THAT([&] { DeserializeValue(text, type, "", collect); },
                  testing::Throws<FormatError>())
          << text;
    }
  }

  auto& owner = SceneObject::Create("Owner").AddComponent<Handout>();
  // The asynchronous form logs the failure instead of throwing it.
  DeserializeValueAsync(owner, "x", "System.Int32", "", collect);
  EXPECT_EQ(TakeErrors().size(), 1);
  // An unknown type name gives an empty value and no exception.
  EXPECT_TRUE(DeserializeValue("1", "No.Such.Type", "", collect).empty());
  // None of the failures above may reach the callback, neither the thrown ones nor the logged one.
  EXPECT_TRUE(delivered.empty());

  DeserializeValueAsync(owner, "7", "System.Int32", "", collect);
  // A plain value is delivered before the asynchronous call returns, with no frame in between.
  EXPECT_EQ(delivered.at(0).As<int>(), 7);
}

TEST_F(SerializationTest, KindsInheritSupportAndTheBinaryFlag) {
  // Counted before the enumeration is declared; adding or removing a supported type changes this
  // number.
  EXPECT_EQ(GetSupportedTypes().size(), 26);
  EXPECT_FALSE(TryGetType("Quiz.Mode"));
  DeclareEnumeration("Quiz.Mode");
  // The number is kept without its C++ type, so it can be read as any enumeration, here as the log
  // level with the value 2.
  EXPECT_EQ(DeserializeValue("2", "Quiz.Mode").As<LogLevel>(), LogLevel::Error);

  // An asset bundle counts as unsupported here, although DeserializeValue still requests one from
  // the media source, as the next test shows.
  const std::tuple<const char*, bool, bool> cases[] = {
      {"Quiz.Mode", true, false},
      {"CorvaEngine.Texture2D", true, true},
      {"CorvaEngine.AssetBundle", false, false},
      {"VostDigital.TavioStudio.DownloadLink", true, false},
      {"VostDigital.TavioStudio.ZIPFile", true, true},
      {"System.Guid", false, false}};
  for (const auto& [name, supported, binary] : cases) {
    EXPECT_EQ(IsTypeSupported(name), supported) << name;
    EXPECT_EQ(IsTypeBinary(name), binary) << name;
  }
  EXPECT_TRUE(TypeOf<ActivityLink>().IsA(TypeOf<Link>()));
  EXPECT_FALSE(TypeOf<PlayerProfile>().IsA(TypeOf<Link>()));
  // A binary file has no text form, and neither has an empty value, so both calls return nothing.
  EXPECT_FALSE(SerializeValue(Value::Of(PDFFile("h")), &TypeOf<PDFFile>()));
  EXPECT_FALSE(SerializeValue({}, "System.Int32"));
}

TEST_F(SerializationTest, MediaArriveLaterUnderTheirHash) {
  // Without a hash nothing is requested, and the callback runs at once. That is the single
  // delivery counted below.
  DeserializeValue("", "CorvaEngine.Sprite", "", collect);
  EXPECT_TRUE(DeserializeValue("ab12", "CorvaEngine.Sprite", "image/png", collect).empty());
  EXPECT_THAT(media.asked, ElementsAre("ab12 image/png"));
  ASSERT_EQ(delivered.size(), 1);

  // Finishes the download by hand. The sprite made from the texture takes the hash as its name and
  // covers all 4 by 2 pixels.
  media.texture("", std::make_shared<Texture>(4, 2));
  const auto sprite = delivered.at(1).As<std::shared_ptr<Sprite>>();
  EXPECT_EQ(sprite->name, "ab12");
  EXPECT_EQ(sprite->rect, (Rect{0, 0, 4, 2}));

  DeserializeValue("cd", "CorvaEngine.AudioClip", "", collect);
  // The error outweighs the clip that comes with it, so an empty value is delivered.
  media.sound("Not found", std::make_shared<AudioClip>());
  DeserializeValue("ef", "CorvaEngine.Video.VideoClip", "", collect);
  // No callback is given, yet the missing bundle is still logged.
  DeserializeValue("gh", "CorvaEngine.AssetBundle");
  EXPECT_TRUE(delivered.at(2).empty() && delivered.at(3).empty());
  EXPECT_THAT(TakeErrors(), ElementsAre("Not found", "Downloaded video clip object is null.",
                                        "Downloaded asset bundle object is null."));
}

TEST_F(SerializationTest, TypedValuesComeFromScenesAndFitOtherKinds) {
  LoadScene(R"(
- name: Sheet
  Handout: {link: "1,2", file: {fileHash: ab12}}
)");
  const auto& handout = Find<Handout>("Sheet");
  EXPECT_EQ(handout.link, PlainText("1,2"));
  // Values of different kinds can be equal, so their hashes must agree as well.
  EXPECT_EQ(std::hash<ProgressLink>()(handout.link), std::hash<PlainText>()(handout.link.Clone()));
  // One kind of link converts to another by its text, whereas a file does not convert to a link
  // and throws.
  EXPECT_EQ(Value::Of(handout.link).As<DownloadLink>().ToString(), "1,2");
  EXPECT_THROW(Value::Of(handout.file).As<Link>(), TypeMismatch);
  // Letters are ordered by alphabet, not by bytes, which would put the accented e after F.
  EXPECT_LT(PlainText("é").CompareTo("F"), 0);

  EXPECT_EQ(handout.file.GetFileServerPersistentDataPath(true), "file://ab12");
  EXPECT_FALSE(BinaryFile::Exists(handout.file));
  // The file is stored under its hash, the path that LocalPath gives without the prefix.
  ASSERT_TRUE(files().Write("ab12", "%PDF"));
  EXPECT_TRUE(BinaryFile::Exists(handout.file));
  const BinaryFile none;
  // The fake would answer with bare prefixes such as packed/, so a file without a hash must return
  // empty paths without using its answers.
  EXPECT_EQ(none.GetFileServerPersistentDataPath(true) + none.GetFileServerPackedAssetsPath(true) +
                none.GetPlayerGetDownloadURL() + none.GetPlayerGetStreamURL(),
            "");
}

}  // namespace

}  // namespace VostDigital::TavioStudio
