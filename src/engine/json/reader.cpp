/*
 * Parses a JSON text with simdjson and hands out its values as small handles. A Document owns the
 * parsed tape, while nodes and readers hold only positions in it, cast to and from simdjson's own
 * element and iterator types. None of them may therefore be used once the Document is gone.
 */
#include "engine/json/reader.h"

#include <bit>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <simdjson.h>

namespace VostDigital::Json {
namespace {

namespace dom = simdjson::dom;

// The cast compiles only while simdjson's type is as large as a Position. A node that is none has
// no document behind it, so test for that first.
dom::element ElementAt(Position position) { return std::bit_cast<dom::element>(position); }

Node NodeOf(dom::element element) { return Node(std::bit_cast<Position>(element)); }

// Tries signed, unsigned and real in turn, as the tape keeps them apart. A number the target
// cannot hold is refused: 3000000000 fails for an int32_t but fits a uint32_t.
template <class Integer>
bool GetInteger(dom::element element, Integer& value) {
  const auto take = [&value](auto number) {
    if (!std::in_range<Integer>(number)) return false;
    value = static_cast<Integer>(number);
    return true;
  };
  if (std::int64_t whole = 0; !element.get(whole)) return take(whole);
  if (std::uint64_t large = 0; !element.get(large)) return take(large);
  // A whole number written as 3.0 or 1e3.
  if (double real = 0; !element.get(real) && std::abs(real) < 0x1p63 && real == std::trunc(real)) {
    // The bound of 2^63 keeps this cast defined. 1e3 gives 1000, while 2.5 and 1e19 are refused.
    return take(static_cast<std::int64_t>(real));
  }
  return false;
}

template <class T>
bool GetExactly(dom::element element, T& value) {
  T found{};
  if (element.get(found)) return false;
  value = found;
  return true;
}

}  // namespace

bool Node::isObject() const { return ElementAt(position_).is_object(); }
bool Node::isArray() const { return ElementAt(position_).is_array(); }

bool Node::Get(bool& value) const { return GetExactly(ElementAt(position_), value); }
bool Node::Get(std::int32_t& value) const { return GetInteger(ElementAt(position_), value); }
bool Node::Get(std::uint32_t& value) const { return GetInteger(ElementAt(position_), value); }
bool Node::Get(std::int64_t& value) const { return GetInteger(ElementAt(position_), value); }
bool Node::Get(std::uint64_t& value) const { return GetInteger(ElementAt(position_), value); }
bool Node::Get(double& value) const { return GetExactly(ElementAt(position_), value); }

bool Node::Get(float& value) const {
  double wide = value;
  if (!Get(wide)) return false;
  // 1e39 is a valid double but infinite as a float, so it counts as out of range.
  const auto narrow = static_cast<float>(wide);
  if (!std::isfinite(narrow)) return false;
  value = narrow;
  return true;
}

bool Node::Get(std::string& value) const {
  std::string_view text;
  if (ElementAt(position_).get(text)) return false;
  // A new string takes just the room it needs, while one that grows takes at least 30 bytes.
  if (text.size() > value.capacity()) {
    value = std::string(text);
  } else {
    value = text;
  }
  return true;
}

ArrayReader::ArrayReader(Node array) {
  const dom::array elements = ElementAt(array.position_).get_array().value();
  next_ = std::bit_cast<Position>(elements.begin());
  size_ = elements.size();
  // The parser stops counting here.
  if (size_ == 0xFFFFFF) size_ = std::distance(elements.begin(), elements.end());
}

Node ArrayReader::Next() {
  auto at = std::bit_cast<dom::array::iterator>(next_);
  const Node node = NodeOf(*at);
  next_ = std::bit_cast<Position>(++at);
  return node;
}

ObjectReader::ObjectReader(Node object) {
  const dom::object members = ElementAt(object.position_).get_object().value();
  next_ = begin_ = std::bit_cast<Position>(members.begin());
  end_ = std::bit_cast<Position>(members.end());
}

// Goes round the members once, starting at `next_` and wrapping at the end. With members a, b, c
// and `next_` at b, asking for a tries b, c, a and leaves `next_` at b. A missing key costs a full
// round and leaves `next_` as it was.
Node ObjectReader::Find(std::string_view key) {
  using Iterator = dom::object::iterator;
  const auto begin = std::bit_cast<Iterator>(begin_), end = std::bit_cast<Iterator>(end_);
  // The loop looks at a member before it tests for the end, so an empty object has to leave here.
  if (begin == end) return Node();

  const auto start = std::bit_cast<Iterator>(next_);
  Iterator at = start;
  do {
    const Iterator member = at;
    if (++at == end) at = begin;
    if (member.key_equals(key)) {
      next_ = std::bit_cast<Position>(at);
      return NodeOf(member.value());
    }
  } while (at != start);
  return Node();
}

struct Document::Parsed {
  dom::document document;
};

Document::Document(std::string_view text) : parsed_(std::make_unique<Parsed>()) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (text.empty()) throw Error("Invalid JSON: the text is empty.");

  // The parser may go when this constructor ends, because the tape is written to the document in
  // `parsed_` and not to one that the parser owns.
  dom::parser parser;
  const auto error =
      parser.parse_into_document(parsed_->document, text.data(), text.size()).error();
  if (error) throw Error(fmt::format("Invalid JSON: {}", simdjson::error_message(error)));
}

Document::~Document() = default;

Node Document::root() const { return NodeOf(parsed_->document.root()); }

}  // namespace VostDigital::Json
