/*
 * Reads, lists and changes files and folders on the disk. Every path that a caller gives goes
 * through Absolute, which puts a relative one below the data folder. Reading and listing may go
 * anywhere, but writing, moving and deleting must first pass MayChange. Failures are returned, not
 * thrown, usually with the system's error.
 */
#include "device/internal/disk_files.h"

#include <algorithm>
#include <filesystem>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include "device/internal/posix_files.h"

namespace VostDigital {
namespace {

namespace fs = std::filesystem;

// The system would read the path only up to a NUL, and so find another file.
fs::file_type KindOfFile(const std::string& path) {
  if (path.find('\0') != std::string::npos) return fs::file_type::not_found;
  // On an error the type is neither a regular file nor a directory, so FileExists and FolderExists
  // both answer false.
  std::error_code ignored;
  return fs::status(path, ignored).type();
}

}  // namespace

void DiskFiles::ClearCache() const {
  std::error_code ignored;
  fs::remove_all(folders_.cache(), ignored);
}

bool DiskFiles::FileExists(const std::string& path) {
  return KindOfFile(Absolute(path)) == fs::file_type::regular;
}

bool DiskFiles::FolderExists(const std::string& path) {
  return KindOfFile(Absolute(path)) == fs::file_type::directory;
}

Result<std::string> DiskFiles::Read(const std::string& path) {
  const std::string full = Absolute(path);
  // Opening a pipe could wait for ever.
  if (KindOfFile(full) != fs::file_type::regular) return FileFailure("read", full, ENOENT);
  const FileDescriptor file(open(full.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat facts{};
  if (!file || fstat(file.get(), &facts) != 0) return FileFailure("read", full);

  // The spare room lets a JSON parser work in place.
  constexpr std::size_t kSpare = 64;
  // The size is only a first guess, as a file may grow or state 0. One of 100 bytes gets 164: the
  // first read fills 100, the second returns 0 and ends the loop. A full buffer is doubled, so
  // that read is never asked for 0 bytes, which would look like the end.
  std::string bytes(facts.st_size + kSpare, '\0');
  std::size_t filled = 0;
  while (const ssize_t count = read(file.get(), bytes.data() + filled, bytes.size() - filled)) {
    // A read that a signal interrupted is simply tried again.
    if (count < 0 && errno != EINTR) return FileFailure("read", full);
    if (count > 0) filled += count;
    if (filled == bytes.size()) bytes.resize(filled * 2);
  }
  bytes.resize(filled);
  return bytes;
}

Result<std::vector<FolderEntry>> DiskFiles::List(const std::string& folder) {
  const std::string full = Absolute(folder);
  std::vector<FolderEntry> entries;
  std::error_code error, ignored;
  // The increment that takes an error code is used because ++ would throw. A failure part way ends
  // the loop too, so the error is checked after it and no partial list is returned.
  for (fs::directory_iterator entry(full, error); !error && entry != end(entry);
       entry.increment(error)) {
    entries.push_back({entry->path().filename(), entry->is_directory(ignored)});
  }
  if (error) return FileFailure("list", full, error.value());
  // The system lists a folder in no particular order.
  std::ranges::sort(entries, {}, &FolderEntry::name);
  return entries;
}

Result<std::unique_ptr<FileWriter>> DiskFiles::BeginWrite(const std::string& path) {
  if (Status allowed = MayChange(path); !allowed) return allowed;
  return BeginAtomicWrite(Absolute(path), folders_.cache());
}

Status DiskFiles::CreateFolder(const std::string& path) {
  // Asked before MayChange, so a folder that exists already is a success even outside the data
  // folder: nothing is changed.
  if (KindOfFile(Absolute(path)) == fs::file_type::directory) return {};
  if (Status allowed = MayChange(path); !allowed) return allowed;
  return MakeFolders(Absolute(path));
}

Status DiskFiles::Move(const std::string& from, const std::string& to) {
  // Both ends are checked, since a move changes the folder it leaves as well as the one it enters.
  if (Status allowed = MayChange(from); !allowed) return allowed;
  if (Status allowed = MayChange(to); !allowed) return allowed;
  return Rename(Absolute(from), Absolute(to));
}

Status DiskFiles::Delete(const std::string& path) {
  if (Status allowed = MayChange(path); !allowed) return allowed;
  std::error_code error;
  // Takes a folder with all it contains. A path that does not exist is no error.
  fs::remove_all(Absolute(path), error);
  return error ? FileFailure("delete", Absolute(path), error.value()) : Status();
}

std::string DiskFiles::Absolute(const std::string& path) const {
  return path.starts_with('/') ? path : folders_.data + '/' + path;
}

Status DiskFiles::MayChange(const std::string& path) const {
  // Judges the absolute form, so a relative path and the full path of the same file get the same
  // answer.
  if (LiesBelow(Absolute(path), folders_.data)) return {};
  return {fmt::format("Will not change \"{}\": it is not inside the data folder.", path)};
}

}  // namespace VostDigital
