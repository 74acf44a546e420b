/*
 * Builds the table of built-in value types and answers questions about it. A row made by WithText
 * converts to and from text, one made by TextKind wraps a text in its own class, and one made by
 * Fetched gets its object by hash through MediaSource and delivers it to a callback. A row may
 * name another as its base, and IsA follows these names through the one shared table.
 */
#include "foundation/internal/value_types.h"

#include <algorithm>
#include <concepts>
#include <utility>

#include "engine/core/runtime.h"
#include "foundation/internal/value_texts.h"
#include "foundation/values/binary_file.h"
#include "foundation/values/media_source.h"
#include "foundation/values/plain_text.h"

namespace VostDigital::TavioStudio {
namespace {

// A type of its own for the enumeration row, whose typeid would otherwise be the same as that of
// the 32-bit integer row.
enum class AnyEnumeration : int {};

template <class T>
ValueType WithText(std::string_view name) {
  return {.name{name},
          .cppType = &typeid(T),
          .write = [](const Value& value) { return ValueTexts::Write(value.As<T>()); },
          .read = [](const std::string& text) { return Value::Of(ValueTexts::Read<T>(text)); }};
}

// Reading wraps the text without parsing it here. A Kind that does not derive from PlainText gets
// no write function, which the table's constructor looks at when it fills supported.
template <class Kind>
ValueType TextKind(std::string_view name, std::string_view base = {}) {
  ValueType type{.name{name}, .cppType = &typeid(Kind), .base = base};
  type.read = [](const std::string& text) { return Value::Of(Kind(text)); };
  if constexpr (std::derived_from<Kind, PlainText>) {
    type.write = [](const Value& value) { return value.As<Kind>().ToString(); };
  }
  return type;
}

// The last name is the fallback for whatever type is not tested above it, so a new media type
// needs its own case.
template <class Media>
constexpr std::string_view kMediaName = std::same_as<Media, Texture>     ? "texture"
                                        : std::same_as<Media, AudioClip> ? "audio clip"
                                        : std::same_as<Media, VideoClip> ? "video clip"
                                                                         : "asset bundle";

// Wanted is what the value holds and Media what was downloaded; they differ for a Sprite, which is
// made from a Texture. Both kinds of failure are logged and give an empty Value, with the error
// tested first so that a failed download is logged once.
template <class Wanted, class Media>
Value ValueOfFetched(const std::string& hash, const std::string& error,
                     std::shared_ptr<Media> media) {
  if (!error.empty()) {
    Log::Error("{}", error);
    return {};
  }
  if (!media) {
    Log::Error("Downloaded {} object is null.", kMediaName<Media>);
    return {};
  }
  // Set before the sprite case moves the pointer away.
  media->name = hash;
  if constexpr (std::same_as<Wanted, Sprite>) {
    return Value::Of(Sprite::Of(std::move(media)));
  } else {
    return Value::Of(media);
  }
}

template <class Wanted, class Media = Wanted>
ValueType Fetched(std::string_view name, std::string_view base = {}) {
  ValueType type{.name{name}, .cppType = &typeid(std::shared_ptr<Wanted>), .base = base};
  type.fetch = [](const std::string& hash, const std::string& contentType, ValueCallback callback) {
    // The inner lambda copies the hash and the callback, since the references passed in may be
    // gone when the download ends. The callback also runs after a failed download, with an empty
    // Value.
    Service<MediaSource>().Fetch(
        hash, contentType,
        MediaSource::Done<Media>([=](const std::string& error, std::shared_ptr<Media> media) {
          callback(ValueOfFetched<Wanted>(hash, error, std::move(media)));
        }));
  };
  return type;
}

}  // namespace

ValueTypeTable::ValueTypeTable() {
  constexpr std::string_view kTexture = "CorvaEngine.Texture";
  constexpr std::string_view kText = "VostDigital.TavioStudio.PlainText";
  constexpr std::string_view kLink = "VostDigital.TavioStudio.Link";
  constexpr std::string_view kFile = "VostDigital.TavioStudio.BinaryFile";

  // Enumerations are written and read as their number; the next line replaces the C++ type that
  // WithText<int> has put in.
  ValueType enumeration = WithText<int>(kEnumTypeName);
  enumeration.cppType = &typeid(AnyEnumeration);

  all = {WithText<std::int32_t>("System.Int32"),
         WithText<std::int64_t>("System.Int64"),
         WithText<float>("System.Single"),
         WithText<double>("System.Double"),
         WithText<bool>("System.Boolean"),
         WithText<std::string>("System.String"),
         enumeration,
         WithText<DateTime>("System.DateTime"),
         WithText<TimeSpan>("System.TimeSpan"),
         WithText<Vector2>("CorvaEngine.Vector2"),
         WithText<Vector2Int>("CorvaEngine.Vector2Int"),
         WithText<Vector3>("CorvaEngine.Vector3"),
         WithText<Vector3Int>("CorvaEngine.Vector3Int"),
         WithText<Vector4>("CorvaEngine.Vector4"),
         WithText<Rect>("CorvaEngine.Rect"),
         WithText<RectInt>("CorvaEngine.RectInt"),
         WithText<Bounds>("CorvaEngine.Bounds"),
         WithText<BoundsInt>("CorvaEngine.BoundsInt"),
         WithText<Color>("CorvaEngine.Color"),
         WithText<Color32>("CorvaEngine.Color32"),
         Fetched<Texture>(kTexture),
         Fetched<Sprite, Texture>("CorvaEngine.Sprite"),
         Fetched<AudioClip>("CorvaEngine.AudioClip"),
         Fetched<VideoClip>("CorvaEngine.Video.VideoClip"),
         TextKind<PlainText>(kText),
         TextKind<BinaryFile>(kFile)};
  // This must run between the two fillings of the table: the rows present now are listed as
  // supported, while those added below can be found by name but are not listed. The flag is true
  // for rows without a write function, such as the fetched ones.
  for (const ValueType& type : all) supported.push_back({&type, type.write == nullptr});

  // Appending to a deque moves none of the types above.
  all.insert(all.end(),
             {Fetched<Texture>("CorvaEngine.Texture2D", kTexture),
              Fetched<SceneBundle>("CorvaEngine.AssetBundle"), TextKind<Link>(kLink, kText),
              TextKind<ActivityLink>("VostDigital.TavioStudio.ActivityLink", kLink),
              TextKind<ProgressLink>("VostDigital.TavioStudio.ProgressLink", kLink),
              TextKind<DownloadLink>("VostDigital.TavioStudio.DownloadLink", kLink),
              TextKind<PlayerProfile>("VostDigital.TavioStudio.PlayerProfile", kText),
              TextKind<JsonString>("VostDigital.TavioStudio.JsonString", kText),
              TextKind<PDFFile>("VostDigital.TavioStudio.PDFFile", kFile),
              TextKind<XLSXFile>("VostDigital.TavioStudio.XLSXFile", kFile),
              TextKind<ZIPFile>("VostDigital.TavioStudio.ZIPFile", kFile)});
}

// Names must match exactly, including case. The result points into the table and is null for an
// unknown name.
const ValueType* ValueTypeTable::Find(std::string_view name) const {
  const auto found = std::ranges::find(all, name, &ValueType::name);
  return found == all.end() ? nullptr : &*found;
}

// Built on the first call and kept until the program ends, so pointers to its rows stay valid. The
// initialisation of a local static is thread-safe.
const ValueTypeTable& BuiltInValueTypes() {
  static const ValueTypeTable table;
  return table;
}

// Rows are compared by address, so both must come from the shared table; a copy of a row is not
// equal to it. The search climbs one base at a time: ProgressLink to Link, then to PlainText. The
// result of Find is used unchecked, so a base that is not empty must name a row of the table.
bool ValueType::IsA(const ValueType& other) const {
  return this == &other || (!base.empty() && BuiltInValueTypes().Find(base)->IsA(other));
}

}  // namespace VostDigital::TavioStudio
