#pragma once

#include <string>
#include <string_view>

#include "device/device_info.h"

namespace VostDigital::TavioStudio {

// A fingerprint of a desktop's hardware.
namespace WindowsUniqueIdentifierGenerator {

// Empty unless the system describes its BIOS, its main board and its processor. Once made, the
// same for the rest of the process.
std::string GetUniqueId();
// Empty until GetUniqueId has made it.
const std::string& fingerprint();
// 32 lower-case hexadecimal digits.
std::string MD5Sum(std::string_view input);

std::string GetBios();
std::string GetBase();
std::string GetCPU();

}  // namespace WindowsUniqueIdentifierGenerator

namespace RuntimeInternalUtils {

// The folder word of a platform, such as "android".
std::string_view GetBuildTargetPathName(RuntimePlatform platform);

}  // namespace RuntimeInternalUtils

}  // namespace VostDigital::TavioStudio
