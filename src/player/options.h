#pragma once

#include <optional>
#include <span>
#include <string>

#include "app/setting_overrides.h"
#include "device/desktop_devices.h"
#include "engine/values/vector.h"

namespace VostDigital::TavioStudio {

struct Options {
  DesktopOptions desktop;
  Vector2 windowSize{412, 892};
  std::string firstScene;
  // Empty for the host of the build's environment.
  std::string host;
  SettingOverrides settings;
  bool readsHostHooks = false;
  // The answer to --help or --version. The player then does nothing else.
  std::optional<std::string> answer;

  // Throws std::invalid_argument with one line for the user.
  static Options Parse(std::span<char* const> arguments);
};

}  // namespace VostDigital::TavioStudio
