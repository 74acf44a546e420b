#pragma once

#include "device/device_info.h"

namespace VostDigital {

class DesktopInfo final : public DeviceInfo {
 public:
  DesktopInfo();

  const DeviceFacts& facts() const override { return facts_; }
  Reachability reachability() const override;

 private:
  DeviceFacts facts_;
};

}  // namespace VostDigital
