#pragma once

#include <stdexcept>

namespace VostDigital::TavioStudio {

// A text does not have the form of the value that it should hold.
struct FormatError : std::runtime_error {
  using runtime_error::runtime_error;
};

}  // namespace VostDigital::TavioStudio
