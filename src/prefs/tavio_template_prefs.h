#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/routine.h"
#include "foundation/model/preferences.h"
#include "prefs/preference_values.h"

namespace VostDigital::TavioStudio {

// The parameters that an author has set on the template of each node. On the current node, a
// parameter of the link that opened it overrides the stored one of that name. An operation without
// a node's id is for the current node.
class TavioTemplatePrefs {
 public:
  using DoneCallback = std::function<void(bool stored)>;

  static std::string templatePrefsDataFilePath();
  static const TemplatePrefsData& templatePrefsData();

  // Null is ignored. True when it was saved.
  static bool Initialize(const std::shared_ptr<TemplatePrefsData>& fetched, bool serialize);
  static bool Serialize();
  static bool Deserialize();
  static void DeleteAll(bool triggerUpdate);

  static bool HasKey(std::string_view key) { return HasKey(CurrentNode(), key); }
  static bool HasKey(std::uint64_t nodeId, std::string_view key);
  static std::vector<std::string> GetKeys() { return GetKeys(CurrentNode()); }
  static std::vector<std::string> GetKeys(std::uint64_t nodeId);
  static std::map<std::string, Value> GetValues(std::uint64_t nodeId);

  // GetString, GetInt, GetFloat and GetBool: a missing key is logged and gives the default, a value
  // of another kind throws TypeMismatch, and a text that does not fit its type FormatError.
  //
  // UpdateStringInServer and so on: the local value changes once the server has stored it.
#define TYPED_ACCESS(Name, Type)                                                                \
  static Type Get##Name(std::string_view key, const Type& defaultValue) {                       \
    return Get##Name(CurrentNode(), key, defaultValue);                                         \
  }                                                                                             \
  static Type Get##Name(std::uint64_t nodeId, std::string_view key, const Type& defaultValue) { \
    return GetItem(nodeId, key).Or(defaultValue);                                               \
  }                                                                                             \
  static RoutineHandle Update##Name##InServer(const std::string& key, const Type& value,        \
                                              DoneCallback done = {}) {                         \
    return Update##Name##InServer(CurrentNode(), key, value, std::move(done));                  \
  }                                                                                             \
  static RoutineHandle Update##Name##InServer(std::uint64_t nodeId, const std::string& key,     \
                                              const Type& value, DoneCallback done = {}) {      \
    return UpdateItemInServer(nodeId, key, PreferenceValue::Of(value).text, std::move(done));   \
  }
  BASIC_PREFERENCE_KINDS(TYPED_ACCESS)
#undef TYPED_ACCESS

 private:
  static std::uint64_t CurrentNode();
  static PreferenceValue GetItem(std::uint64_t nodeId, std::string_view key);
  static RoutineHandle UpdateItemInServer(std::uint64_t nodeId, const std::string& key,
                                          const std::string& text, DoneCallback done);
};

}  // namespace VostDigital::TavioStudio
