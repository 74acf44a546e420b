#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/model/preferences.h"
#include "prefs/preference_values.h"

namespace VostDigital::TavioStudio {

// The values that the platform holds for the whole app. The player only reads them.
class TavioAppPrefs {
 public:
  static std::string appPrefsDataFilePath();
  static const AppPrefsData& appPrefsData();

  // Null is ignored. True when it was saved.
  static bool Initialize(const std::shared_ptr<AppPrefsData>& fetched, bool serialize);
  static bool Serialize();
  static bool Deserialize();
  static void DeleteAll(bool triggerUpdate);

  static bool HasKey(std::string_view key);
  static std::vector<std::string> GetKeys();

  // GetString, GetInt, GetFloat and GetBool. A missing key is logged and gives the default; a value
  // of another kind throws TypeMismatch.
#define TYPED_ACCESS(Name, Type)                                          \
  static Type Get##Name(std::string_view key, const Type& defaultValue) { \
    return GetItem(key).Or(defaultValue);                                 \
  }
  BASIC_PREFERENCE_KINDS(TYPED_ACCESS)
#undef TYPED_ACCESS

 private:
  static PreferenceValue GetItem(std::string_view key);
};

}  // namespace VostDigital::TavioStudio
