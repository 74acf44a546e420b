/*
 * Turns the login record into JSON, encrypts it and stores it as Base64 text, and reads it back by
 * the reverse steps. Invalidate goes through both, so an unreadable record is left untouched.
 */
#include "app/cached_login.h"

#include "device/settings.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/json/json.h"
#include "foundation/encryption_utils.h"
#include "foundation/text/base64.h"

namespace VostDigital::TavioStudio::CachedLogin {

std::shared_ptr<LoginData> Get() {
  std::shared_ptr<LoginData> record;
  Log::Guard([&record] {
    const std::string stored = Service<Settings>().GetString(LoginDataPPK);
    if (const auto json = EncryptionUtils::AESDecrypt(FromBase64(stored))) {
      record = std::make_shared<LoginData>(Json::Read<LoginData>(*json));
    }
  });
  return record;
}

void Store(const LoginData& record) {
  Log::Guard([&record] {
    // A failed encryption makes value() throw, so the write below is not reached.
    const std::string sealed = EncryptionUtils::AESEncrypt(Json::Write(record)).value();
    Service<Settings>().SetString(LoginDataPPK, ToBase64(sealed));
  });
}

void Invalidate() {
  if (const auto record = Get()) {
    record->invalid = true;
    Store(*record);
  }
}

void Delete() { Service<Settings>().DeleteKey(LoginDataPPK); }

}  // namespace VostDigital::TavioStudio::CachedLogin
