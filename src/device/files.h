#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device/result.h"

namespace VostDigital {

// A file on its way. Nothing shows under its name until Commit, and a writer that is dropped before
// leaves no trace. After a failure it is of no further use.
class FileWriter {
 public:
  virtual ~FileWriter() = default;

  virtual Status Append(std::string_view bytes) = 0;
  // Syncs the file and puts it in place of the old one in a single step.
  virtual Status Commit() = 0;
  // Append, then Commit.
  Status CommitWith(std::string_view bytes);
};

// Absolute paths without a closing slash.
struct Folders {
  // Everything the player stores lies below it.
  std::string data;
  // The read-only content packed with the installation.
  std::string packed;
  std::string installation;

  // For files that are only handed to another program. It is emptied at every start.
  std::string cache() const { return data + "/tavio-cache"; }
};

struct FolderEntry {
  std::string name;
  bool isFolder = false;
  bool operator==(const FolderEntry&) const = default;
};

// The only way to the disk. Nothing here throws or logs. Bytes travel in strings.
//
// A relative path starts at the data folder. Any file may be read, but a change is refused unless
// its path lies below the data folder and has no ".." in it.
class Files {
 public:
  virtual ~Files() = default;

  virtual const Folders& folders() const = 0;

  virtual bool FileExists(const std::string& path) = 0;
  virtual bool FolderExists(const std::string& path) = 0;
  virtual Result<std::string> Read(const std::string& path) = 0;
  // What lies directly in the folder, by name.
  virtual Result<std::vector<FolderEntry>> List(const std::string& folder) = 0;

  // These four create the folders that are missing on the way.
  Status Write(const std::string& path, std::string_view bytes);
  virtual Result<std::unique_ptr<FileWriter>> BeginWrite(const std::string& path) = 0;
  virtual Status CreateFolder(const std::string& path) = 0;
  // A file or a folder. A file at `to` is replaced.
  virtual Status Move(const std::string& from, const std::string& to) = 0;
  // A file, or a folder with all it holds. What is not there counts as deleted.
  virtual Status Delete(const std::string& path) = 0;
};

// Whether `path` names something inside `folder`, judged by the text alone. Both are absolute. A
// path with ".." or a NUL in it lies nowhere.
bool LiesBelow(const std::string& path, const std::string& folder);

}  // namespace VostDigital
