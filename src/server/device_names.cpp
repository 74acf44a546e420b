#include "server/device_names.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/encryption_utils.h"
#include "foundation/text/strings.h"

namespace VostDigital::TavioStudio {

namespace WindowsUniqueIdentifierGenerator {
namespace {

struct Fingerprint {
  std::string text;
};

}  // namespace

const std::string& fingerprint() { return Service<Fingerprint>().text; }

std::string GetUniqueId() {
  std::string& made = Service<Fingerprint>().text;
  if (!made.empty()) return made;
  const std::string bios = GetBios(), base = GetBase(), cpu = GetCPU();
  if (bios.empty() || base.empty() || cpu.empty()) return made;
  Log::Guard([&] { made = MD5Sum(bios + base + cpu); });
  return made;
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
