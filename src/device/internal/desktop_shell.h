#pragma once

#include "device/system_shell.h"

namespace VostDigital {

class DesktopShell final : public SystemShell {
 public:
  void OpenAddress(const std::string& address) override;
  // A desktop has no share sheet: each file opens in its viewer, which can pass it on.
  void Share(const SharedFiles& files) override;
  // Shown in the window's title, and so in the task bar.
  void SetBadge(int count) override;
  void Quit() override;
};

}  // namespace VostDigital
