#pragma once

#include <string>
#include <vector>

#include "engine/json/fields.h"

namespace VostDigital::TavioStudio {

struct I18nDictionary {
  // Dotted, such as "app.retry".
  std::string key;
  std::string value;

  JSON_FIELDS(key, value)
};

// The UI texts of one language. AppState::GetI18n looks them up.
struct I18n {
  std::string code, name;
  // The app's lastVersionI18N when the table was fetched.
  std::string lastVersion;
  std::vector<I18nDictionary> i18n;

  JSON_FIELDS(code, name, lastVersion, i18n)
};

}  // namespace VostDigital::TavioStudio
