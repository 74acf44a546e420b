/*
 * Writes files so that a reader finds either the old content or the whole new one. Bytes are
 * appended to a scratch file, which Commit syncs and then renames over the target; without a
 * successful Commit the scratch file is removed. Folders are made level by level, and each new
 * entry is synced through its parent.
 */
#include "device/internal/posix_files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

namespace VostDigital {
namespace {

std::string ParentFolder(const std::string& path) {
  return std::filesystem::path(path).parent_path();
}

// Some file systems cannot sync a folder, and the entry is in place either way.
void SyncFolder(const std::string& path) {
  const FileDescriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder) fsync(folder.get());
}

class AtomicFile final : public FileWriter {
 public:
  AtomicFile(std::string path, std::string scratchPath, int descriptor)
      : path_(std::move(path)), scratchPath_(std::move(scratchPath)), file_(descriptor) {}
  ~AtomicFile() override {
    // Covers a writer that was abandoned as well as a Commit that failed.
    if (!committed_) unlink(scratchPath_.c_str());
  }

  Status Append(std::string_view bytes) override {
    // One write may take only part of the bytes, so the rest is offered again, and an interrupted
    // call is repeated. The first real error sticks in status_: later appends write nothing, and
    // Commit returns it.
    while (status_ && !bytes.empty()) {
      const ssize_t count = write(file_.get(), bytes.data(), bytes.size());
      if (count >= 0) {
        bytes.remove_prefix(count);
        unflushed_ += count;
      } else if (errno != EINTR) {
        status_ = FileFailure("write", path_);
      }
    }
    // A large download goes to the disk as it comes, or its last sync would stall the frames.
    if (unflushed_ >= kFlushEvery) {
      // Offset and length 0 mean the whole file. This only starts the writing and promises nothing
      // about a power cut; the fsync in Commit does that.
      sync_file_range(file_.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
      unflushed_ = 0;
    }
    return status_;
  }

  Status Commit() override {
    // The content must be on the disk before the rename, or a power cut could leave the final name
    // on an incomplete file.
    if (status_ && fsync(file_.get()) != 0) status_ = FileFailure("write", path_);
    if (status_) status_ = Rename(scratchPath_, path_);
    committed_ = static_cast<bool>(status_);
    return status_;
  }

 private:
  static constexpr std::size_t kFlushEvery = 4 << 20;

  std::string path_, scratchPath_;
  FileDescriptor file_;
  Status status_;
  std::size_t unflushed_ = 0;
  bool committed_ = false;
};

}  // namespace

// The default code is errno at the moment of the call, so call this before anything else can
// change it.
Status FileFailure(std::string_view verb, const std::string& path, int code) {
  return {
      fmt::format("Could not {} \"{}\": {}.", verb, path, std::generic_category().message(code))};
}

Status MakeFolders(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return {};
  if (error == std::errc::filename_too_long) return FileFailure("create", path, error.value());

  std::filesystem::path level;
  // For "/a/b/c" with only /a there, "/" and "/a" are skipped, /a/b is made and /a synced, then
  // /a/b/c is made and /a/b synced.
  for (const auto& name : std::filesystem::path(path)) {
    level /= name;
    if (std::filesystem::is_directory(level, error)) continue;
    if (mkdir(level.c_str(), S_IRWXU) != 0) return FileFailure("create", path);
    SyncFolder(ParentFolder(level));
  }
  return {};
}

Status Rename(const std::string& from, const std::string& to) {
  const std::string folder = ParentFolder(to);
  if (Status made = MakeFolders(folder); !made) return made;
  if (std::rename(from.c_str(), to.c_str()) != 0) return FileFailure("replace", to);
  SyncFolder(folder);
  return {};
}

Result<std::unique_ptr<FileWriter>> BeginAtomicWrite(const std::string& path,
                                                     const std::string& scratchFolder) {
  if (Status made = MakeFolders(scratchFolder); !made) return made;
  std::string scratchPath = scratchFolder + "/.partial-XXXXXX";
  // Fills in the X's within scratchPath itself, so the string holds the real name only after this
  // call.
  const int descriptor = mkostemp(scratchPath.data(), O_CLOEXEC);
  if (descriptor < 0) return FileFailure("write", path);
  return {std::make_unique<AtomicFile>(path, std::move(scratchPath), descriptor)};
}

}  // namespace VostDigital
