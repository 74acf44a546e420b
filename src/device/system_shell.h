#pragma once

#include <string>
#include <vector>

namespace VostDigital {

struct SharedFiles {
  std::vector<std::string> paths;
  std::string subject, text;
  bool operator==(const SharedFiles&) const = default;
};

// What the player hands to the system around it. What becomes of it is not reported.
class SystemShell {
 public:
  virtual ~SystemShell() = default;

  // In the program registered for it. Addresses come from the server, so one that names a local
  // file is refused with a warning.
  virtual void OpenAddress(const std::string& address) = 0;
  virtual void Share(const SharedFiles& files) = 0;
  // The number on the app's icon; 0 clears it.
  virtual void SetBadge(int count) = 0;
  // Ends the program after this frame.
  virtual void Quit() = 0;
};

}  // namespace VostDigital
