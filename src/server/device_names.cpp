#include "server/device_names.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/encryption_utils.h"
#include "foundation/text/strings.h"

namespace VostDigital::TavioStudio {

namespace WindowsUniqueIdentifierGenerator {

std::string GetUniqueId() {
  std::string fingerprint;
  if (GetBios().empty() || GetBase().empty() || GetCPU().empty()) return fingerprint;
  Log::Guard([&] { fingerprint = MD5Sum(GetBios() + GetBase() + GetCPU()); });
  return fingerprint;
}

std::string MD5Sum(std::string_view input) {
  return ToLowerInvariant(EncryptionUtils::MD5Sum(input));
}

std::string GetBios() { return Service<DeviceInfo>().facts().bios; }

std::string GetBase() { return Service<DeviceInfo>().facts().mainBoard; }

std::string GetCPU() { return Service<DeviceInfo>().facts().processor; }

}  // namespace WindowsUniqueIdentifierGenerator

std::string_view RuntimeInternalUtils::GetBuildTargetPathName(RuntimePlatform platform) {
  using enum RuntimePlatform;
  switch (platform) {
    case OSXEditor:
    case OSXPlayer:
      return "macos";
    case WindowsPlayer:
    case WindowsEditor:
      return "windows";
    case IPhonePlayer:
      return "ios";
    case Android:
      return "android";
    case LinuxPlayer:
    case LinuxEditor:
      return "linux";
    case WebGLPlayer:
      return "webgl";
    case WSAPlayerX86:
    case WSAPlayerX64:
    case WSAPlayerARM:
      return "wsa";
    case PS4:
      return "ps4";
    case XboxOne:
      return "xboxone";
    case tvOS:
      return "tvos";
    case Switch:
      return "switch";
    case Lumin:
      return "lumin";
  }
  return "unknown";
}

}  // namespace VostDigital::TavioStudio
