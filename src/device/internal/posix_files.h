#pragma once

#include <cerrno>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

#include "device/files.h"

// The system calls under Files. Paths are absolute, and nothing is confined here.

namespace VostDigital {

class FileDescriptor {
 public:
  explicit FileDescriptor(int number) : number_(number) {}
  ~FileDescriptor() {
    if (number_ >= 0) close(number_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  explicit operator bool() const { return number_ >= 0; }
  int get() const { return number_; }

 private:
  int number_;
};

Status FileFailure(std::string_view verb, const std::string& path, int code = errno);

// These two survive a power cut once they have returned, and make the folders that are missing.
Status MakeFolders(const std::string& path);
Status Rename(const std::string& from, const std::string& to);

// The file grows in `scratchFolder`, which is on the same file system. Only its owner can read it.
Result<std::unique_ptr<FileWriter>> BeginAtomicWrite(const std::string& path,
                                                     const std::string& scratchFolder);

}  // namespace VostDigital
