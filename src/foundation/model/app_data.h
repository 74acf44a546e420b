#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/fields.h"

namespace VostDigital::TavioStudio {

struct LanguageData {
  // Such as "pt_BR".
  std::string code;
  std::string name;

  JSON_FIELDS(code, name)
};

struct AppData {
  std::string id, name, bundle;
  std::vector<LanguageData> langs;
  std::string defaultLangCode;
  // The stamp of the current UI text tables.
  std::string lastVersionI18N;
  float passingGrade = 0;
  std::uint32_t maxAttempts = 0, attemptsRule = 0;
  // Seconds between polls for notifications and messages.
  std::int32_t notificationCooldown = 0;
  // How long a cached sign-in serves without an online one.
  double loginSessionDays = 0;
  std::string minVersion, recVersion, updateUrl, updateMessage;
  std::int32_t maxDevices = 0, loginOptions = 0, updateSnoozeDays = 0;
  std::string externalLoginUrl;

  JSON_FIELDS(id, name, bundle, langs, defaultLangCode, lastVersionI18N, passingGrade, maxAttempts,
              attemptsRule, notificationCooldown, loginSessionDays, minVersion, recVersion,
              updateUrl, updateMessage, maxDevices, loginOptions, updateSnoozeDays,
              externalLoginUrl)
};

struct ProjectData {
  std::string id, name;

  JSON_FIELDS(id, name)
};

struct CompanyData {
  std::string id, name;

  JSON_FIELDS(id, name)
};

}  // namespace VostDigital::TavioStudio
