#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace VostDigital::Json {

// A text is not JSON, or not the object or array that was expected. It never quotes the text.
struct Error : std::runtime_error {
  using runtime_error::runtime_error;
};

// A place in the parser's tape. It is opaque so that the parser's header, which takes seconds to
// compile, stays in one source file.
using Position = std::array<std::uintptr_t, 2>;

// One value of a Document, good while that lives, or none.
class Node {
 public:
  explicit Node(Position position = {}) : position_(position) {}

  explicit operator bool() const { return position_[0] != 0; }

  bool isObject() const;
  bool isArray() const;

  // Each leaves `value` alone, and gives false, when the node is of another type or out of its
  // range.
  bool Get(bool& value) const;
  bool Get(std::int32_t& value) const;
  bool Get(std::uint32_t& value) const;
  bool Get(std::int64_t& value) const;
  bool Get(std::uint64_t& value) const;
  bool Get(float& value) const;
  bool Get(double& value) const;
  bool Get(std::string& value) const;

 private:
  friend class ArrayReader;
  friend class ObjectReader;

  Position position_;
};

class ArrayReader {
 public:
  explicit ArrayReader(Node array);

  std::size_t size() const { return size_; }
  // To be called size() times.
  Node Next();

 private:
  Position next_;
  std::size_t size_;
};

class ObjectReader {
 public:
  explicit ObjectReader(Node object);

  // Searches on from the last key found, so keys asked for in written order cost one step each.
  Node Find(std::string_view key);

 private:
  Position begin_, end_, next_;
};

// A text that has been checked from end to end.
class Document {
 public:
  // Throws Error.
  explicit Document(std::string_view text);
  ~Document();

  Node root() const;

 private:
  struct Parsed;
  std::unique_ptr<Parsed> parsed_;
};

}  // namespace VostDigital::Json
