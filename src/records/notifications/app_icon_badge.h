#pragma once

#include "device/system_shell.h"
#include "engine/core/runtime.h"

namespace VostDigital::TavioStudio {

struct AppIconBadge {
  // 0 clears it.
  static void SetApplicationIconBadgeNumber(int badgeNumber) {
    Service<SystemShell>().SetBadge(badgeNumber);
  }
};

}  // namespace VostDigital::TavioStudio
