/*
 * Checks encryption with a stored key, the move of an older key out of the settings, MD5 digests
 * and gzip. The test device supplies the settings and the secret store, and a test can make the
 * store fail or empty it. Damaged encrypted bytes throw an Error, whereas damaged gzip data is
 * logged and gives an empty result.
 */
#include "foundation/encryption_utils.h"

#include "foundation/text/base64.h"
#include "support/device/device_test.h"

namespace VostDigital::TavioStudio::EncryptionUtils {
namespace {

using namespace std::string_literals;

constexpr const char* kOldSlot = "7b3d91ac5e0f4826d1c7a93e5b0d2f64";
constexpr const char* kOldKey = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";

using EncryptionTest = DeviceTest;

TEST_F(EncryptionTest, TextsSurviveARestartButNotAnotherInstallation) {
  for (const std::size_t size : {1, 15, 127, 128, 200, 20000}) {
    const std::string text(size, 'x'), bytes = *AESEncrypt(text);
    // Encrypting the same text again must give different bytes.
    EXPECT_NE(bytes, AESEncrypt(text));
    Restart();
    EXPECT_EQ(AESDecrypt(bytes), text);
  }
  EXPECT_EQ(AESEncrypt(""), std::nullopt);
  EXPECT_EQ(AESDecrypt(""), std::nullopt);

  const std::string bytes = *AESEncrypt("a record");
  EXPECT_THROW(AESDecrypt(bytes.substr(0, 9)), Error);
  // AES works in blocks of 16 bytes, and 31 is one short of two blocks.
  EXPECT_THROW(AESDecrypt(bytes.substr(0, 31)), Error);
  // With its secrets gone, the device is like another installation and cannot read the bytes.
  secrets().secrets.clear();
  EXPECT_THROW(AESDecrypt(bytes), Error);
}

// The encrypted bytes were made with the openssl command.
TEST_F(EncryptionTest, TakesOverAKeyFromTheSettingsOnceItIsSafe) {
  settings().SetString(kOldSlot, kOldKey);
  secrets().fault = {"Locked."};
  EXPECT_THROW(GetAESPrivateKey(), Error);
  // The store refused the key, so the copy in the settings is still the only one and must stay.
  EXPECT_TRUE(settings().HasKey(kOldSlot));

  secrets().fault = {};
  // These bytes need the old key, so reading them shows that it was adopted and no new one made.
  EXPECT_EQ(AESDecrypt(FromBase64("EBESExQVFhcYGRobHB0eH08mKmLfpoq8V2vih0N31KE=")), "olá");
  EXPECT_FALSE(settings().HasKey(kOldSlot));
  EXPECT_EQ(ToBase64(GetAESPrivateKey()), kOldKey);
  // It states nine bytes and holds three.
  EXPECT_THROW(AESDecrypt(FromBase64("EBESExQVFhcYGRobHB0eHwkpLZvTlX+QYMDaYP7Ftzo=")), Error);
}

TEST_F(EncryptionTest, DigestsInUpperCase) {
  EXPECT_EQ(MD5Sum(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(MD5Sum("a"), "0CC175B9C0F1B6A831C399E269772661");
}

TEST_F(EncryptionTest, GzipKeepsTextsAndReportsDamage) {
  std::string large;
  for (int i = 0; i < 100000; ++i) large += std::to_string(i * 7919);
  const std::string packed = *GZipCompress(large);
  // EXPECT_TRUE keeps a failure from printing two texts of almost 900,000 characters.
  EXPECT_TRUE(GZipDecompress(packed) == large);
  EXPECT_EQ(GZipDecompress(FromBase64("H4sIAAAAAAACA/v/L58hh+EhAwCSrx+4CAAAAA==")), "olá")
      << "from UTF-16";
  // Data that is not gzip, or is nothing but the two opening bytes, gives no value and logs
  // nothing.
  EXPECT_EQ(GZipTryDecompress("\x1F\x8B"), std::nullopt);
  EXPECT_EQ(GZipTryDecompress("plain"), std::nullopt);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());

  EXPECT_EQ(GZipDecompress("plain"), std::nullopt);
  EXPECT_EQ(GZipDecompress(packed.substr(0, packed.size() / 2)), std::nullopt);
  // The suffix keeps the zero byte; without it the literal would end there and repeat the two-byte
  // case above. With a third byte the data counts as gzip, so its damage is logged.
  EXPECT_EQ(GZipTryDecompress("\x1F\x8B\0"s), "");
  EXPECT_EQ(TakeErrors().size(), 3U);
}

}  // namespace
}  // namespace VostDigital::TavioStudio::EncryptionUtils
