/*
 * Wraps real disk access so that a test can make a chosen operation fail. The overrides and the
 * Writer hand their work as a lambda to Try, which notes it in operations and then asks failIf
 * whether to run it. FailOnce and FailFrom are conditions on the length of that list, so clearing
 * it after either call shifts the point of failure.
 */
#include "support/device/faulty_files.h"

#include <cerrno>

#include "device/internal/posix_files.h"

namespace VostDigital {

template <class Operation>
auto FaultyFiles::Try(FileOperation::Kind kind, const std::string& path, Operation operation)
    -> decltype(operation()) {
  // Noted first, because failIf receives this entry and the counting conditions include it.
  operations.push_back({kind, Absolute(path)});
  if (!failIf || !failIf(operations.back())) return operation();
  ++faultCount_;
  return FileFailure("use", Absolute(path), EIO);
}

class FaultyFiles::Writer final : public FileWriter {
 public:
  // Keeps a reference to the files, which must outlive the writer.
  Writer(FaultyFiles& files, std::string path, std::unique_ptr<FileWriter> real)
      : files_(files), path_(std::move(path)), real_(std::move(real)) {}

  Status Append(std::string_view bytes) override {
    return files_.Try(Kind::Append, path_, [&] { return real_->Append(bytes); });
  }
  Status Commit() override {
    return files_.Try(Kind::Commit, path_, [&] { return real_->Commit(); });
  }

 private:
  FaultyFiles& files_;
  std::string path_;
  std::unique_ptr<FileWriter> real_;
};

void FaultyFiles::FailOnce(std::size_t number) {
  // After 5 operations, FailOnce(2) sets at to 7, so the next one runs, the second fails and the
  // third runs again.
  failIf = [this, at = operations.size() + number](auto&) { return operations.size() == at; };
}

void FaultyFiles::FailFrom(std::size_t number) {
  failIf = [this, at = operations.size() + number](auto&) { return operations.size() >= at; };
}

// Failed attempts are listed too, as Try notes them before their outcome is known.
std::vector<std::string> FaultyFiles::PathsOf(FileOperation::Kind kind) const {
  std::vector<std::string> paths;
  for (const FileOperation& operation : operations) {
    if (operation.kind == kind) paths.push_back(operation.path);
  }
  return paths;
}

Result<std::string> FaultyFiles::Read(const std::string& path) {
  // The qualified name reaches the disk; a plain Read would come back here without end.
  return Try(Kind::Read, path, [&] { return DiskFiles::Read(path); });
}

Result<std::vector<FolderEntry>> FaultyFiles::List(const std::string& folder) {
  return Try(Kind::List, folder, [&] { return DiskFiles::List(folder); });
}

Result<std::unique_ptr<FileWriter>> FaultyFiles::BeginWrite(const std::string& path) {
  auto real = Try(Kind::BeginWrite, path, [&] { return DiskFiles::BeginWrite(path); });
  if (!real) return real;
  return {std::make_unique<Writer>(*this, path, std::move(*real))};
}

Status FaultyFiles::CreateFolder(const std::string& path) {
  return Try(Kind::CreateFolder, path, [&] { return DiskFiles::CreateFolder(path); });
}

Status FaultyFiles::Move(const std::string& from, const std::string& to) {
  return Try(Kind::Move, to, [&] { return DiskFiles::Move(from, to); });
}

Status FaultyFiles::Delete(const std::string& path) {
  return Try(Kind::Delete, path, [&] { return DiskFiles::Delete(path); });
}

}  // namespace VostDigital
