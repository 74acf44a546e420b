// Answers of the server that start with the gzip signature, and the round trip of what the player
// packs itself.
#include "foundation/encryption_utils.h"
#include "support/fuzz_runtime.h"

namespace VostDigital::TavioStudio {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::FuzzRuntime::Get();
  const std::string_view bytes = Fuzz::BytesOf(data, size);
  const auto unpacked = EncryptionUtils::GZipTryDecompress(bytes);
  Fuzz::Require(unpacked.has_value() == EncryptionUtils::IsGZip(bytes),
                "only what starts with the signature is taken for gzip");

  // What is not valid UTF-8, or starts with a mark of its own, may come back in another form.
  if (bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFE\xFF") ||
      bytes.starts_with("\xFF\xFE")) {
    return 0;
  }
  if (const auto packed = EncryptionUtils::GZipCompress(bytes)) {
    const auto back = EncryptionUtils::GZipDecompress(*packed);
    Fuzz::Require(back == std::string(bytes), "packed text unpacks to itself");
  }
  return 0;
}

}  // namespace VostDigital::TavioStudio
