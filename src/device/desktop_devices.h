#pragma once

#include <string>

namespace VostDigital {

class Runtime;

struct DesktopOptions {
  // Empty for "tavio-player" in the user's XDG data folder.
  std::string dataFolder;
  // Empty for share/tavio-player/packed in the installation that holds the program.
  std::string packedFolder;
  // The address that the program was started to open, if any.
  std::string link;
};

// Gives the runtime the desktop form of every device service. Needs a QApplication, for the file
// dialog.
//
// One player at a time works in a data folder. When another has it, the link is handed to that one,
// nothing is provided and the result is false. Throws when the data folder cannot be used.
[[nodiscard]] bool ProvideDesktopDevices(Runtime& runtime, const DesktopOptions& options);

}  // namespace VostDigital
