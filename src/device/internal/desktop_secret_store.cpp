/*
 * Looks for a secret's own file before it turns to the keyring, in reading as in writing, so that
 * both agree on where a secret lives.
 */
#include "device/internal/desktop_secret_store.h"

#include <utility>

#include "device/files.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace VostDigital {
namespace {

std::string SecretFile(const std::string& name) { return "secrets/" + name; }

}  // namespace

Result<std::optional<std::string>> DesktopSecretStore::Get(const std::string& name) {
  auto& files = Service<Files>();
  if (!files.FileExists(SecretFile(name))) return keyring_->Get(name);
  auto secret = files.Read(SecretFile(name));
  if (!secret) return secret.status();
  return std::optional(std::move(*secret));
}

Status DesktopSecretStore::Set(const std::string& name, const std::string& secret) {
  auto& files = Service<Files>();
  // Once the file exists the keyring is passed over: Get reads the file first, so a newer value in
  // the keyring would stay hidden.
  if (!files.FileExists(SecretFile(name))) {
    const Status kept = keyring_->Set(name, secret);
    if (kept) return {};
    // One warning for each store, however many secrets follow.
    if (!std::exchange(warned_, true)) {
      Log::Warning("{} Secrets are kept in a file that only you can read.", kept.error);
    }
  }
  return files.Write(SecretFile(name), secret);
}

}  // namespace VostDigital
