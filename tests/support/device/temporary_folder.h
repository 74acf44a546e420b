#pragma once

#include <string>
#include <vector>

namespace VostDigital {

// A new folder that is deleted with all it holds. Its files are reached past the player's Files.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& path() const { return path_; }

  // `file` is relative to this folder, or absolute. Both throw on failure.
  void Put(const std::string& file, const std::string& bytes) const;
  std::string Get(const std::string& file) const;
  // The relative paths of all files below it, sorted.
  std::vector<std::string> AllFiles() const;

 private:
  std::string path_;
};

}  // namespace VostDigital
