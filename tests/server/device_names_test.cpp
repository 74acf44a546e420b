#include "server/device_names.h"

#include "support/device/device_test.h"

namespace VostDigital::TavioStudio {
namespace {

class DeviceNamesTest : public DeviceTest {};

TEST_F(DeviceNamesTest, AFingerprintNeedsAllThreeHardwareTextsAndStaysOnceMade) {
  device().given.bios = "a";
  device().given.mainBoard = "b";
  EXPECT_EQ(WindowsUniqueIdentifierGenerator::GetUniqueId(), "");
  EXPECT_EQ(WindowsUniqueIdentifierGenerator::fingerprint(), "");
  device().given.processor = "c";
  EXPECT_EQ(WindowsUniqueIdentifierGenerator::GetUniqueId(), "900150983cd24fb0d6963f7d28e17f72");

  device().given.processor = "d";
  EXPECT_EQ(WindowsUniqueIdentifierGenerator::GetUniqueId(), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(WindowsUniqueIdentifierGenerator::fingerprint(), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace VostDigital::TavioStudio
