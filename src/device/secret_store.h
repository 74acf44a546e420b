#pragma once

#include <optional>
#include <string>

#include "device/result.h"

namespace VostDigital {

// Protected storage for the secrets of this installation. A name is a plain word of the program's
// own; a secret is any bytes.
class SecretStore {
 public:
  virtual ~SecretStore() = default;

  // None when no such secret is at hand. A failure means that there is one, but it could not be
  // read just now: do not replace it.
  virtual Result<std::optional<std::string>> Get(const std::string& name) = 0;
  virtual Status Set(const std::string& name, const std::string& secret) = 0;
};

}  // namespace VostDigital
