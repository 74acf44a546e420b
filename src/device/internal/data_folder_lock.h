#pragma once

#include <functional>
#include <memory>
#include <string>

#include "device/internal/posix_files.h"

class QLocalServer;

namespace VostDigital {

// Keeps a second player out of a data folder, where the two would overwrite each other's files. The
// system lets go of the lock however the process ends.
class DataFolderLock {
 public:
  // Throws when the folder cannot be opened.
  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();

  // False when another player has the folder.
  bool isHeld() const { return held_; }
  // For the holder: `called` gets each caller's link, which may be empty, from Qt's event loop.
  void Listen(std::function<void(std::string link)> called);
  void CallHolder(const std::string& link) const;

 private:
  FileDescriptor folder_;
  std::string socketName_;
  std::unique_ptr<QLocalServer> server_;
  bool held_ = false;
};

}  // namespace VostDigital
