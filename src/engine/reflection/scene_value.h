/*
 * Turns a scene node into a C++ value and copies such a value between objects, choosing the method
 * at compile time from the value's type. Read and Copy both recurse through lists and hand
 * reflected records to their TypeInfo, which works member by member. References are treated apart
 * in both: reading looks the name up through SceneReferences, and copying swaps an original for
 * its copy through the CopyMap.
 */
#pragma once

#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/reflection/enum_names.h"
#include "engine/reflection/scene_node.h"
#include "engine/reflection/type_info.h"
#include "engine/values/color.h"
#include "engine/values/curve.h"
#include "engine/values/date_time.h"
#include "engine/values/rect.h"
#include "engine/values/vector.h"

// How values are written in scene files. To teach it a type, declare
// `void ReadSceneValue(const SceneNode&, Type&)` in that type's namespace.

namespace VostDigital {

void ReadSceneValue(const SceneNode& node, bool& value);
void ReadSceneValue(const SceneNode& node, std::string& value);
void ReadSceneValue(const SceneNode& node, Vector2& value);
void ReadSceneValue(const SceneNode& node, Vector3& value);
void ReadSceneValue(const SceneNode& node, Rect& value);
void ReadSceneValue(const SceneNode& node, RectOffset& value);
void ReadSceneValue(const SceneNode& node, Color& value);
void ReadSceneValue(const SceneNode& node, Color32& value);
void ReadSceneValue(const SceneNode& node, Curve& value);
void ReadSceneValue(const SceneNode& node, DateTime& value);
void ReadSceneValue(const SceneNode& node, TimeSpan& value);

namespace detail {

template <class T>
concept ReflectedRecord = !std::derived_from<T, Object> && requires { T::StaticType(); };

// Empty for a type that is no reference, so that Reference<T> is simply false there instead of an
// error.
template <class T>
struct PointsTo {};
template <class T>
struct PointsTo<Ref<T>> : std::type_identity<T> {};
template <std::derived_from<Object> T>
struct PointsTo<T*> : std::type_identity<T> {};

template <class T>
concept Reference = requires { typename PointsTo<T>::type; };

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
T Read(const SceneNode& node, const SceneReferences& references) {
  T value{};
  // A type's own reader is tried first, so it also wins for an enum, list or record that would fit
  // a later branch.
  if constexpr (requires { ReadSceneValue(node, value); }) {
    ReadSceneValue(node, value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    value = Boxing<T>::Unbox(node.AsNumber());
  } else if constexpr (std::is_enum_v<T>) {
    const auto named = EnumFromName<T>(node.AsScalar());
    if (!named) node.Fail('"' + node.text + "\" is none of the choices");
    value = *named;
  } else if constexpr (Reference<T>) {
    using Target = PointsTo<T>::type;
    // A null node gives an empty reference; a name that cannot be resolved throws instead.
    if (node.isNull()) return value;
    value = static_cast<Target*>(references.Resolve(node, Target::StaticType()));
  } else if constexpr (List<T>) {
    for (const SceneNode& item : node.AsList()) {
      value.push_back(Read<typename T::value_type>(item, references));
    }
  } else if constexpr (ReflectedRecord<T>) {
    // Properties that the map leaves out keep the values they have in T{}.
    for (const SceneNode& item : node.AsMap())
      T::StaticType().ReadProperty(&value, item, references);
  } else {
    node.Fail("this cannot be written in a scene file");
  }
  return value;
}

template <class T>
T Copy(const T& original, const CopyMap& copies) {
  if constexpr (Reference<T>) {
    using Target = PointsTo<T>::type;
    // A target outside the copied objects has no entry in `copies` and stays shared with the
    // original.
    return static_cast<Target*>(CopyOf(static_cast<Target*>(original), copies));
  } else if constexpr (List<T>) {
    T copy;
    for (const auto& item : original) copy.push_back(Copy<typename T::value_type>(item, copies));
    return copy;
  } else if constexpr (ReflectedRecord<T>) {
    T copy;
    T::StaticType().CopyState(&original, &copy, copies);
    return copy;
  } else {
    return original;
  }
}

}  // namespace detail
}  // namespace VostDigital
