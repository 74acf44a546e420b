#pragma once

#include <string>

namespace VostDigital::TavioStudio {

// A random identifier: lower-case hexadecimal digits in groups of 8-4-4-4-12. Not a secret.
std::string NewGuid();

}  // namespace VostDigital::TavioStudio
