#pragma once

#include <memory>

#include "device/secret_store.h"

namespace VostDigital {

// Keeps a secret in the keyring or, when that will not take it, in a file that only its owner can
// read. A secret that is in a file stays there, whatever keyring runs later.
class DesktopSecretStore final : public SecretStore {
 public:
  explicit DesktopSecretStore(std::unique_ptr<SecretStore> keyring)
      : keyring_(std::move(keyring)) {}

  Result<std::optional<std::string>> Get(const std::string& name) override;
  Status Set(const std::string& name, const std::string& secret) override;

 private:
  std::unique_ptr<SecretStore> keyring_;
  bool warned_ = false;
};

}  // namespace VostDigital
