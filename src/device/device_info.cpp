/*
 * Gives the text name of a platform value.
 */
#include "device/device_info.h"

namespace VostDigital {

// The names are string literals, so the returned view stays valid for the whole run.
std::string_view PlatformName(RuntimePlatform platform) {
  using enum RuntimePlatform;
  // There is no default label, so compilers can warn when a new enumerator lacks its case.
  switch (platform) {
    case OSXEditor:
      return "OSXEditor";
    case OSXPlayer:
      return "OSXPlayer";
    case WindowsPlayer:
      return "WindowsPlayer";
    case WindowsEditor:
      return "WindowsEditor";
    case IPhonePlayer:
      return "IPhonePlayer";
    case Android:
      return "Android";
    case LinuxPlayer:
      return "LinuxPlayer";
    case LinuxEditor:
      return "LinuxEditor";
    case WebGLPlayer:
      return "WebGLPlayer";
    case WSAPlayerX86:
      return "WSAPlayerX86";
    case WSAPlayerX64:
      return "WSAPlayerX64";
    case WSAPlayerARM:
      return "WSAPlayerARM";
    case PS4:
      return "PS4";
    case XboxOne:
      return "XboxOne";
    case tvOS:
      return "tvOS";
    case Switch:
      return "Switch";
    case Lumin:
      return "Lumin";
  }
  // Reached by a number without an enumerator, such as 5 cast to RuntimePlatform.
  return "Unknown";
}

}  // namespace VostDigital
