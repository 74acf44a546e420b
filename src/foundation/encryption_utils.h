#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Bytes travel in strings.
namespace VostDigital::TavioStudio::EncryptionUtils {

struct Error : std::runtime_error {
  using runtime_error::runtime_error;
};

// The 32 bytes of this installation's key, made on first use and kept in the SecretStore. Throws
// Error when it can be neither read nor stored; a key that exists is never replaced.
std::string GetAESPrivateKey();

// A fresh vector of 16 bytes, then AES-256-CBC of the text's length and the text. Both give none
// for an empty input and throw Error on any failure, such as a wrong key or damaged bytes.
std::optional<std::string> AESEncrypt(std::string_view text);
std::optional<std::string> AESDecrypt(std::string_view bytes);

// 32 upper-case hexadecimal digits.
std::string MD5Sum(std::string_view text);

// The compressed text starts with a byte-order mark. Both log a failure and give none.
std::optional<std::string> GZipCompress(std::string_view text);
// Gives UTF-8 without a mark, from whichever Unicode encoding the mark names.
std::optional<std::string> GZipDecompress(std::string_view bytes);
// By the signature alone.
bool IsGZip(std::string_view bytes);
// None for what is not gzip; the empty text for damaged gzip.
std::optional<std::string> GZipTryDecompress(std::string_view bytes);

}  // namespace VostDigital::TavioStudio::EncryptionUtils
