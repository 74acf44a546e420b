#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "device/internal/disk_files.h"

namespace VostDigital {

struct FileOperation {
  enum class Kind { Read, List, BeginWrite, Append, Commit, CreateFolder, Move, Delete };

  Kind kind;
  // Absolute. For a move, where to.
  std::string path;
};

// Real files, which note every operation that can fail and fail the ones a test names. A failed
// operation changes nothing, so FailFrom followed by a restart is a crash at that point.
class FaultyFiles final : public DiskFiles {
 public:
  using DiskFiles::DiskFiles;

  // All that were tried.
  std::vector<FileOperation> operations;
  std::function<bool(const FileOperation&)> failIf;

  // The next operation is number 1.
  void FailOnce(std::size_t number);
  void FailFrom(std::size_t number);
  void Heal() { failIf = nullptr; }
  // How many were made to fail. A sweep is over when a run leaves it at 0.
  int faultCount() const { return faultCount_; }
  // The paths of the operations of that kind; Commit gives the files that were saved.
  std::vector<std::string> PathsOf(FileOperation::Kind kind) const;

  Result<std::string> Read(const std::string& path) override;
  Result<std::vector<FolderEntry>> List(const std::string& folder) override;
  Result<std::unique_ptr<FileWriter>> BeginWrite(const std::string& path) override;
  Status CreateFolder(const std::string& path) override;
  Status Move(const std::string& from, const std::string& to) override;
  Status Delete(const std::string& path) override;

 private:
  using Kind = FileOperation::Kind;
  class Writer;

  // Notes the operation, then fails it or runs it.
  template <class Operation>
  auto Try(FileOperation::Kind kind, const std::string& path, Operation operation)
      -> decltype(operation());

  int faultCount_ = 0;
};

}  // namespace VostDigital
