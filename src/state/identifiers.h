#pragma once

#include <string>
#include <string_view>

namespace VostDigital::TavioStudio {

// The name under which the controller keeps a value in the device's settings.
inline std::string ControllerSettingsKey(std::string_view name) {
  return "VostDigital.TavioStudio.AppController." + std::string(name);
}

// What a sign-in tells the server about where it comes from.
struct Identifiers {
  struct Identifier {
    std::string identifier;
    // The system gave no usable identifier of its own.
    bool unsupported = false;
  };

  // Made on first use.
  static Identifier GetInstallationIdentifier();
  // The first one ever handed out is kept, even if the system's changes.
  static Identifier GetDeviceUniqueIdentifier();
};

}  // namespace VostDigital::TavioStudio
