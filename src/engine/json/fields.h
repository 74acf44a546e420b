#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>
#include <type_traits>

// Names the stored fields of a record, in the order in which they are written. The functions that
// use the list are in engine/json/json.h.
//
//   struct Quiz : Item {
//     std::string class_;   // Its key is "class": a trailing underscore is dropped.
//     std::vector<Answer> answers;
//     int cachedScore = 0;  // Not listed, so neither written nor read.
//
//     JSON_FIELDS(JSON_BASE(Item), class_, answers)
//   };
//
// A field is a bool, a number, an enumeration, a std::string, a record, or a std::vector or
// std::shared_ptr of any of these.
#define JSON_FIELDS(...)                                        \
  static constexpr std::string_view kJsonFields = #__VA_ARGS__; \
  template <class JsonVisitor>                                  \
  void VisitJsonFields(JsonVisitor jsonVisitor) {               \
    jsonVisitor(__VA_ARGS__);                                   \
  }                                                             \
  template <class JsonVisitor>                                  \
  void VisitJsonFields(JsonVisitor jsonVisitor) const {         \
    jsonVisitor(__VA_ARGS__);                                   \
  }

// Names the keys without which a text is not the record, for Json::ReadWhole: those that say which
// record it is, and the lists and stamps that it stands for. They are keys of listed fields, a
// base's included, and a derived record that names none inherits its base's.
//
//   JSON_REQUIRED(pageNode, attempt)
#define JSON_REQUIRED(...) static constexpr std::string_view kJsonRequired = #__VA_ARGS__;

// Stands for the fields of a base record, anywhere in the list.
#define JSON_BASE(Type) ::VostDigital::Json::detail::AsBase<Type>(*this)

namespace VostDigital::Json {

template <class T>
concept Record = requires { T::kJsonFields; };

// A record that names its JSON_REQUIRED keys.
template <class T>
concept Checked = Record<T> && requires { T::kJsonRequired; };

namespace detail {

template <class T>
struct Base {
  T* fields;
};

template <class T>
Base<T> AsBase(std::type_identity_t<T>& record) {
  return {&record};
}

template <class T>
Base<const T> AsBase(const std::type_identity_t<T>& record) {
  return {&record};
}

// The keys of a macro's list of names.
template <std::size_t kCount>
constexpr std::array<std::string_view, kCount> KeysOf(std::string_view names) {
  std::array<std::string_view, kCount> keys;
  for (std::string_view& key : keys) {
    names.remove_prefix(names.find_first_not_of(", "));
    key = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(key.size());
    if (key.ends_with('_')) key.remove_suffix(1);
  }
  return keys;
}

template <Record T>
inline constexpr auto kKeys = KeysOf<std::ranges::count(T::kJsonFields, ',') + 1>(T::kJsonFields);

template <Checked T>
inline constexpr auto kRequiredKeys =
    KeysOf<std::ranges::count(T::kJsonRequired, ',') + 1>(T::kJsonRequired);

template <class T>
constexpr bool IsRequired(std::string_view key) {
  if constexpr (Checked<T>) {
    return std::ranges::find(kRequiredKeys<T>, key) != kRequiredKeys<T>.end();
  } else {
    return false;
  }
}

template <class T, class Visit>
void ForEachField(T& record, const Visit& visit);

template <class T, class Visit>
void VisitField(std::string_view key, T& field, const Visit& visit) {
  visit(key, field);
}

template <class T, class Visit>
void VisitField(std::string_view, Base<T>& base, const Visit& visit) {
  ForEachField(*base.fields, visit);
}

// Calls visit(key, field) in listed order.
template <class T, class Visit>
void ForEachField(T& record, const Visit& visit) {
  record.VisitJsonFields([&](auto&&... fields) {
    auto key = kKeys<std::remove_const_t<T>>.begin();
    (VisitField(*key++, fields, visit), ...);
  });
}

}  // namespace detail
}  // namespace VostDigital::Json
