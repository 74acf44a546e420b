/*
 * Declares an implementation of Files that keeps its own set of folders, given once at
 * construction. It can be derived from: a subclass may resolve paths through the protected helper,
 * but the folders field and the check on changes stay private to it.
 */
#pragma once

#include "device/files.h"

namespace VostDigital {

class DiskFiles : public Files {
 public:
  explicit DiskFiles(Folders folders) : folders_(std::move(folders)) {}

  // Empties the cache, and with it the half-written files of a run that was killed.
  void ClearCache() const;

  // The reference points into this object and must not outlive it.
  const Folders& folders() const override { return folders_; }
  bool FileExists(const std::string& path) override;
  bool FolderExists(const std::string& path) override;
  Result<std::string> Read(const std::string& path) override;
  Result<std::vector<FolderEntry>> List(const std::string& folder) override;
  Result<std::unique_ptr<FileWriter>> BeginWrite(const std::string& path) override;
  Status CreateFolder(const std::string& path) override;
  Status Move(const std::string& from, const std::string& to) override;
  Status Delete(const std::string& path) override;

 protected:
  std::string Absolute(const std::string& path) const;

 private:
  Status MayChange(const std::string& path) const;

  Folders folders_;
};

}  // namespace VostDigital
