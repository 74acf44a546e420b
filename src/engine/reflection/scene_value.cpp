#include "engine/reflection/scene_value.h"

#include <array>

#include <fmt/format.h>

namespace VostDigital {
namespace {

// A list of that many numbers, or one number for all of them.
template <std::size_t kCount>
std::array<float, kCount> ReadNumbers(const SceneNode& node) {
  if (!node.isScalar() && node.AsList().size() != kCount) {
    node.Fail(fmt::format("{} numbers are expected here", kCount));
  }
  std::array<float, kCount> numbers{};
  for (std::size_t i = 0; i < kCount; ++i) {
    numbers[i] = static_cast<float>((node.isScalar() ? node : node.items[i]).AsNumber());
  }
  return numbers;
}

}  // namespace

void ReadSceneValue(const SceneNode& node, bool& value) { value = node.AsBool(); }

void ReadSceneValue(const SceneNode& node, std::string& value) {
  value = node.isNull() ? "" : node.AsScalar();
}

void ReadSceneValue(const SceneNode& node, Vector2& value) {
  const auto [x, y] = ReadNumbers<2>(node);
  value = {x, y};
}

void ReadSceneValue(const SceneNode& node, Vector3& value) {
  const auto [x, y, z] = ReadNumbers<3>(node);
  value = {x, y, z};
}

void ReadSceneValue(const SceneNode& node, Rect& value) {
  const auto [x, y, width, height] = ReadNumbers<4>(node);
  value = {x, y, width, height};
}

void ReadSceneValue(const SceneNode& node, RectOffset& value) {
  const auto whole = Boxing<int>::Unbox;
  if (node.isList() && node.items.size() == 2) {
    const auto [x, y] = ReadNumbers<2>(node);
    value = {whole(x), whole(x), whole(y), whole(y)};
  } else {
    const auto [left, right, top, bottom] = ReadNumbers<4>(node);
    value = {whole(left), whole(right), whole(top), whole(bottom)};
  }
}

void ReadSceneValue(const SceneNode& node, Color& value) {
  if (node.isList()) {
    const auto [r, g, b, a] = ReadNumbers<4>(node);
    value = {r, g, b, a};
  } else if (const auto parsed = ParseHtmlColor(node.AsScalar())) {
    value = *parsed;
  } else {
    node.Fail(fmt::format("\"{}\" is not a colour", node.text));
  }
}

void ReadSceneValue(const SceneNode& node, Color32& value) {
  Color color;
  ReadSceneValue(node, color);
  value = ToColor32(color);
}

void ReadSceneValue(const SceneNode& node, Curve& value) {
  if (node.text == "linear") {
    value = Curve();
  } else if (node.text == "ease") {
    value = Curve::EaseInOut(0, 0, 1, 1);
  } else {
    std::vector<Curve::Key> keys;
    for (const SceneNode& key : node.AsList()) {
      const auto [time, height, inTangent, outTangent] = ReadNumbers<4>(key);
      keys.push_back({time, height, inTangent, outTangent});
    }
    value = Curve(std::move(keys));
  }
}

void ReadSceneValue(const SceneNode& node, DateTime& value) {
  const auto parsed = DateTime::Parse(node.AsScalar());
  if (!parsed) node.Fail(fmt::format("\"{}\" is not a date", node.text));
  value = *parsed;
}

void ReadSceneValue(const SceneNode& node, TimeSpan& value) {
  value = TimeSpan::FromSeconds(static_cast<double>(node.AsNumber()));
}

}  // namespace VostDigital
