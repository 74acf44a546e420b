#include "engine/reflection/scene_node.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace VostDigital {
namespace {

// Aliases can make a short text stand for an endless or enormous tree.
constexpr int kDeepestNesting = 200;
constexpr int kMostNodes = 1'000'000;

SceneNode Convert(const YAML::Node& source, const std::shared_ptr<const std::string>& file,
                  int depth, int& count) {
  SceneNode node{.file = file, .line = source.Mark().line + 1};
  if (depth > kDeepestNesting || ++count > kMostNodes) node.Fail("the file is too deep or large");

  if (source.IsScalar()) {
    node.kind = SceneNode::Kind::Scalar;
    node.text = source.Scalar();
    node.quoted = source.Tag() == "!";
  } else if (source.IsSequence()) {
    node.kind = SceneNode::Kind::List;
    for (const YAML::Node& item : source)
      node.items.push_back(Convert(item, file, depth + 1, count));
  } else if (source.IsMap()) {
    node.kind = SceneNode::Kind::Map;
    for (const auto& entry : source) {
      SceneNode item = Convert(entry.second, file, depth + 1, count);
      item.key = entry.first.Scalar();
      item.line = entry.first.Mark().line + 1;
      if (node.Find(item.key)) item.Fail(fmt::format("\"{}\" is given twice", item.key));
      node.items.push_back(std::move(item));
    }
  }
  return node;
}

template <class Number>
bool ReadWhole(const std::string& text, Number& number) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

SceneNode SceneNode::Parse(const std::string& yaml, std::string fileName) {
  const auto file = std::make_shared<const std::string>(std::move(fileName));
  try {
    int count = 0;
    return Convert(YAML::Load(yaml), file, 0, count);
  } catch (const YAML::Exception& error) {
    SceneNode{.file = file, .line = error.mark.line + 1}.Fail(error.msg);
  }
}

const std::string& SceneNode::AsScalar() const {
  if (!isScalar()) Fail("a single value is expected here");
  return text;
}

const std::vector<SceneNode>& SceneNode::AsList() const {
  if (!isList() && !isNull()) Fail("a list is expected here");
  return items;
}

const std::vector<SceneNode>& SceneNode::AsMap() const {
  if (!isMap() && !isNull()) Fail("names with values are expected here");
  return items;
}

long double SceneNode::AsNumber() const {
  if (std::uint64_t whole = 0; ReadWhole(AsScalar(), whole)) return whole;
  if (std::int64_t whole = 0; ReadWhole(text, whole)) return whole;
  if (double real = 0; ReadWhole(text, real) && std::isfinite(real)) return real;
  Fail(fmt::format("\"{}\" is not a number", text));
}

bool SceneNode::AsBool() const {
  if (AsScalar() != "true" && text != "false") Fail("true or false is expected here");
  return text == "true";
}

const SceneNode* SceneNode::Find(std::string_view name) const {
  const auto found = std::ranges::find(items, name, &SceneNode::key);
  return isMap() && found != items.end() ? &*found : nullptr;
}

SceneNode* SceneNode::Find(std::string_view name) {
  return const_cast<SceneNode*>(std::as_const(*this).Find(name));
}

void SceneNode::Fail(std::string_view problem) const {
  throw SceneError(fmt::format("{}:{}: {}", file ? *file : "?", std::max(line, 1), problem));
}

}  // namespace VostDigital
