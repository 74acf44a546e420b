#include "state/identifiers.h"

#include "device/device_info.h"
#include "device/settings.h"
#include "engine/core/runtime.h"
#include "foundation/text/guid.h"

namespace VostDigital::TavioStudio {
namespace {

// What is stored under `key`, which becomes `fresh` if it is empty.
std::string KeepFirst(const std::string& key, const std::string& fresh) {
  auto& settings = Service<Settings>();
  if (settings.GetString(key).empty()) settings.SetString(key, fresh);
  return settings.GetString(key);
}

}  // namespace

Identifiers::Identifier Identifiers::GetInstallationIdentifier() {
  return {KeepFirst(ControllerSettingsKey("InstallationIdentifier"), NewGuid()), false};
}

Identifiers::Identifier Identifiers::GetDeviceUniqueIdentifier() {
  const std::string& own = Service<DeviceInfo>().facts().identifier;
  const bool missing = own == DeviceFacts::kNoIdentifier;
  return {KeepFirst("cachedIdentifier", missing ? GetInstallationIdentifier().identifier : own),
          missing || own.empty() || own == "00000000-0000-0000-0000-000000000000"};
}

}  // namespace VostDigital::TavioStudio
