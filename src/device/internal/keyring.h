#pragma once

#include <string>

#include "device/secret_store.h"

namespace VostDigital {

// The desktop's keyring, if one is running and unlocked. It is never started or made to prompt, and
// one that does not answer is given up after a moment.
class Keyring final : public SecretStore {
 public:
  // Each data folder is an installation with secrets of its own.
  explicit Keyring(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

  Result<std::optional<std::string>> Get(const std::string& name) override;
  Status Set(const std::string& name, const std::string& secret) override;

 private:
  std::string dataFolder_;
};

}  // namespace VostDigital
