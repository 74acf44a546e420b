// The cached sign-in record as it lies in the settings: the first byte chooses whether the rest is
// the stored text itself, damaged in any way, or a record that is sealed first as the player would.
// Reading gives a record or none, and storing what was read gives it back.
#include "app/cached_login.h"
#include "device/settings.h"
#include "engine/core/runtime.h"
#include "engine/json/json.h"
#include "foundation/encryption_utils.h"
#include "foundation/text/base64.h"
#include "support/fuzz_runtime.h"

namespace VostDigital::TavioStudio {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  Fuzz::FuzzRuntime::Get();
  const std::string rest(Fuzz::BytesOf(data + 1, size - 1));
  auto& settings = Service<Settings>();
  if (data[0] % 2 == 0) {
    settings.SetString(CachedLogin::LoginDataPPK, rest);
  } else if (const auto sealed = EncryptionUtils::AESEncrypt(rest)) {
    settings.SetString(CachedLogin::LoginDataPPK, ToBase64(*sealed));
  } else {
    CachedLogin::Delete();
  }

  const auto record = CachedLogin::Get();
  if (!record) return 0;
  const std::string text = Json::Write(*record);
  CachedLogin::Store(*record);
  const auto again = CachedLogin::Get();
  Fuzz::Require(again && Json::Write(*again) == text, "a stored record reads back as it was");
  return 0;
}

}  // namespace VostDigital::TavioStudio
