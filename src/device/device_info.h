#pragma once

#include <string>
#include <string_view>

namespace VostDigital {

// The server is told the name.
enum class RuntimePlatform {
  OSXEditor = 0,
  OSXPlayer = 1,
  WindowsPlayer = 2,
  WindowsEditor = 7,
  IPhonePlayer = 8,
  Android = 11,
  LinuxPlayer = 13,
  LinuxEditor = 16,
  WebGLPlayer = 17,
  WSAPlayerX86 = 18,
  WSAPlayerX64 = 19,
  WSAPlayerARM = 20,
  PS4 = 25,
  XboxOne = 27,
  tvOS = 31,
  Switch = 32,
  Lumin = 33,
};

std::string_view PlatformName(RuntimePlatform platform);

enum class Reachability { None, CarrierData, LocalNetwork };

// What does not change while the player runs.
struct DeviceFacts {
  static constexpr std::string_view kNoIdentifier = "n/a";

  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  std::string productName, applicationVersion;
  // The same for every installation on the device, or kNoIdentifier.
  std::string identifier;
  std::string name, model, operatingSystem;
  // Two letters each, as in "pt" and "BR". The region may be empty.
  std::string language, region;
  // The hardware's own descriptions; empty where the system gives none.
  std::string bios, mainBoard, processor;

  bool isMobile() const {
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
  }
};

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;

  virtual const DeviceFacts& facts() const = 0;
  // Whether there is a network now. It does not say that a server will answer.
  virtual Reachability reachability() const = 0;
};

}  // namespace VostDigital
