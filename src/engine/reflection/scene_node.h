#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace VostDigital {

// Something is wrong with a scene file. The text starts with the file and the line.
struct SceneError : std::runtime_error {
  using runtime_error::runtime_error;
};

// One value of a parsed scene file, and where it was written.
struct SceneNode {
  enum class Kind { Null, Scalar, List, Map };

  Kind kind = Kind::Null;
  std::string text;
  bool quoted = false;
  // The elements of a list, or the values of a map in written order, each with its key.
  std::vector<SceneNode> items;
  std::string key;

  std::shared_ptr<const std::string> file;
  int line = 0;

  static SceneNode Parse(const std::string& yaml, std::string fileName);

  bool isNull() const { return kind == Kind::Null; }
  bool isScalar() const { return kind == Kind::Scalar; }
  bool isList() const { return kind == Kind::List; }
  bool isMap() const { return kind == Kind::Map; }

  // These throw SceneError for a node of another kind. Null passes for an empty list or map.
  const std::string& AsScalar() const;
  const std::vector<SceneNode>& AsList() const;
  const std::vector<SceneNode>& AsMap() const;
  long double AsNumber() const;
  bool AsBool() const;

  const SceneNode* Find(std::string_view name) const;
  SceneNode* Find(std::string_view name);

  [[noreturn]] void Fail(std::string_view problem) const;
};

}  // namespace VostDigital
