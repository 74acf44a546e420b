#pragma once

#include <optional>
#include <string>

#include "state/app_state.h"

namespace VostDigital::TavioStudio {

// Settings that replace those of the first scene. The controller takes them from Service() when it
// wakes.
struct SettingOverrides {
  std::optional<std::string> appId;
  std::optional<AppState::ContentDownloadMode> contentDownloadMode;
  std::optional<AppState::ContentUpdateMode> contentUpdateMode;
  // Counts as the learner's choice, so it also replaces the stored language.
  std::optional<std::string> languageCode;
  std::optional<bool> skipWelcome;
};

}  // namespace VostDigital::TavioStudio
