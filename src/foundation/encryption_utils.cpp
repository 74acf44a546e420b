#include "foundation/encryption_utils.h"

#include <algorithm>
#include <array>
#include <memory>

#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "device/secret_store.h"
#include "device/settings.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/text/base64.h"

namespace VostDigital::TavioStudio::EncryptionUtils {
namespace {

constexpr std::size_t kKeySize = 32, kBlockSize = 16;
constexpr const char* kKeySecret = "installation-key";
// Where earlier versions kept the key, as Base64.
constexpr const char* kOldKeySetting = "7b3d91ac5e0f4826d1c7a93e5b0d2f64";

enum class Direction { Decrypt, Encrypt };

const unsigned char* Unsigned(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
    throw Error("There is no source of randomness.");
  }
  return bytes;
}

std::string RunAes(Direction direction, std::string_view vector, std::string_view input) {
  const std::string key = GetAESPrivateKey();
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  std::string output(input.size() + kBlockSize, '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int size = 0, tailSize = 0;
  if (!cipher ||
      !EVP_CipherInit(cipher.get(), EVP_aes_256_cbc(), Unsigned(key), Unsigned(vector),
                      static_cast<int>(direction)) ||
      !EVP_CipherUpdate(cipher.get(), out, &size, Unsigned(input),
                        static_cast<int>(input.size())) ||
      !EVP_CipherFinal(cipher.get(), out + size, &tailSize)) {
    throw Error("The bytes are damaged, or the key is not theirs.");
  }
  output.resize(size + tailSize);
  return output;
}

// Seven bits a byte, lowest first; the high bit says that more follow.
std::string LengthPrefix(std::size_t length) {
  std::string prefix;
  for (; length >= 0x80; length >>= 7) prefix += static_cast<char>(length | 0x80);
  return prefix + static_cast<char>(length);
}

}  // namespace

std::string GetAESPrivateKey() {
  SecretStore& secrets = Service<SecretStore>();
  const auto stored = secrets.Get(kKeySecret);
  if (!stored) throw Error(stored.error());
  if (*stored && (*stored)->size() == kKeySize) return **stored;

  Settings& settings = Service<Settings>();
  std::string key;
  Log::Guard([&] { key = FromBase64(settings.GetString(kOldKeySetting)); });
  if (key.size() != kKeySize) key = RandomBytes(kKeySize);
  if (const Status saved = secrets.Set(kKeySecret, key); !saved) throw Error(saved.error);
  if (settings.HasKey(kOldKeySetting)) settings.DeleteKey(kOldKeySetting);
  return key;
}

std::optional<std::string> AESEncrypt(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::string vector = RandomBytes(kBlockSize);
  return vector + RunAes(Direction::Encrypt, vector, LengthPrefix(text.size()).append(text));
}

std::optional<std::string> AESDecrypt(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  if (bytes.size() <= kBlockSize) throw Error("The encrypted bytes are cut short.");
  const std::string payload =
      RunAes(Direction::Decrypt, bytes.substr(0, kBlockSize), bytes.substr(kBlockSize));

  const auto last = std::ranges::find_if(payload, [](unsigned char byte) { return byte < 0x80; });
  if (last != payload.end()) {
    std::string text(last + 1, payload.end());
    if (std::string(payload.begin(), last + 1) == LengthPrefix(text.size())) return text;
  }
  throw Error("The decrypted text does not have the length that it states.");
}

std::string MD5Sum(std::string_view text) {
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw Error("MD5 is not available.");
  }
  return fmt::format("{:02X}", fmt::join(digest, ""));
}

}  // namespace VostDigital::TavioStudio::EncryptionUtils
