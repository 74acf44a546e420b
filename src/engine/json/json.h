#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/fields.h"
#include "engine/json/reader.h"
#include "engine/json/writer.h"

// Maps records that list their JSON_FIELDS, and vectors, to JSON and back.
//
// Writing gives every listed field in order, compactly. It writes no null: an empty shared_ptr
// goes out as a new record.
//
// Reading overwrites the fields whose keys are present; an array replaces the whole vector. Unknown
// keys are ignored. A null, a value of another type or a number out of range leaves the field as it
// is, and gives a new element in an array, so the pointers in a vector are never null.

namespace VostDigital::Json {
namespace detail {

template <class T>
concept Array = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;

template <class T>
void WriteValue(Writer& writer, const T& value) {
  if constexpr (Record<T>) {
    writer.BeginObject();
    ForEachField(value, [&writer](std::string_view key, const auto& field) {
      writer.Key(key);
      WriteValue(writer, field);
    });
    writer.EndObject();
  } else if constexpr (Array<T>) {
    writer.BeginArray();
    for (const typename T::value_type& element : value) WriteValue(writer, element);
    writer.EndArray();
  } else if constexpr (Shared<T>) {
    value ? WriteValue(writer, *value) : WriteValue(writer, typename T::element_type());
  } else if constexpr (std::is_enum_v<T>) {
    writer.Put(static_cast<std::underlying_type_t<T>>(value));
  } else {
    writer.Put(value);
  }
}

template <class T>
void ReadValue(Node node, T& value) {
  if constexpr (Record<T>) {
    if (!node.isObject()) return;
    ObjectReader members(node);
    ForEachField(value, [&members](std::string_view key, auto& field) {
      if (const Node member = members.Find(key)) ReadValue(member, field);
    });
  } else if constexpr (Array<T>) {
    if (!node.isArray()) return;
    ArrayReader elements(node);
    value = T(elements.size());
    for (auto& element : value) ReadValue(elements.Next(), element);
  } else if constexpr (Shared<T>) {
    using Element = T::element_type;
    // Others who hold the record keep it as it was.
    if (value.use_count() > 1) value = std::make_shared<Element>(*value);
    if (!value) value = std::make_shared<Element>();
    ReadValue(node, *value);
  } else if constexpr (std::is_enum_v<T>) {
    auto number = static_cast<std::underlying_type_t<T>>(value);
    node.Get(number);
    value = static_cast<T>(number);
  } else {
    node.Get(value);
  }
}

// As ReadValue, but it throws Error where the value is not of the field's type, and where a record
// lacks one of its JSON_REQUIRED keys. What those keys hold is read so too; the other fields are
// read as ReadValue reads them.
template <class T>
void ReadWholeValue(Node node, T& value);

template <Record T>
void ReadWholeRecord(Node node, T& record) {
  if (!node.isObject()) throw Error("Not the record: an object was expected.");
  ObjectReader members(node);
  ForEachField(record, [&members](std::string_view key, auto& field) {
    const Node member = members.Find(key);
    if (!IsRequired<T>(key)) {
      if (member) ReadValue(member, field);
    } else if (member) {
      ReadWholeValue(member, field);
    } else {
      throw Error("Not the record: \"" + std::string(key) + "\" is missing.");
    }
  });
}

template <class T>
void ReadWholeValue(Node node, T& value) {
  if constexpr (Record<T>) {
    ReadWholeRecord(node, value);
  } else if constexpr (Array<T>) {
    if (!node.isArray()) throw Error("Not the record: an array was expected.");
    ArrayReader elements(node);
    value = T(elements.size());
    for (auto& element : value) ReadWholeValue(elements.Next(), element);
  } else if constexpr (Shared<T>) {
    if (value.use_count() > 1) value = std::make_shared<typename T::element_type>(*value);
    if (!value) value = std::make_shared<typename T::element_type>();
    ReadWholeValue(node, *value);
  } else if constexpr (std::is_enum_v<T>) {
    auto number = static_cast<std::underlying_type_t<T>>(value);
    if (!node.Get(number)) throw Error("Not the record: a number was expected.");
    value = static_cast<T>(number);
  } else {
    if (!node.Get(value)) throw Error("Not the record: a value is of another type.");
  }
}

}  // namespace detail

template <class T>
concept Mapped = Record<T> || detail::Array<T>;

// Who writes a long text again and again hands the last one back as `spare`: getting fresh memory
// takes ten times as long as filling it.
template <Mapped T>
std::string Write(const T& value, std::string spare = {}) {
  Writer writer(std::move(spare));
  detail::WriteValue(writer, value);
  return std::move(writer).Take();
}

// Throws Error, and leaves `value` untouched, unless the whole text is one JSON object (for a
// vector, one array). An empty text is not JSON.
template <Mapped T>
void ReadInto(std::string_view text, T& value) {
  const Document document(text);
  const Node root = document.root();
  if (Record<T> && !root.isObject()) throw Error("Invalid JSON: an object was expected.");
  if (!Record<T> && !root.isArray()) throw Error("Invalid JSON: an array was expected.");
  detail::ReadValue(root, value);
}

// For an answer that stands for a record: ReadInto, but it also throws Error, and leaves `value`
// untouched, when the text lacks a key that the record requires (see JSON_REQUIRED) or holds one
// with a value of another type. The same holds for the records that such keys hold, and for each
// element of such a list, so a list of numbers, nulls or records without their keys is refused.
template <Checked T>
void ReadWhole(std::string_view text, T& value) {
  const Document document(text);
  T read = value;
  detail::ReadWholeValue(document.root(), read);
  value = std::move(read);
}

// ReadInto a new T.
template <Mapped T>
T Read(std::string_view text) {
  T value{};
  ReadInto(text, value);
  return value;
}

// For a text that may well be something else, such as the body of a refusal.
template <Mapped T>
std::optional<T> TryRead(std::string_view text) {
  try {
    return Read<T>(text);
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace VostDigital::Json
