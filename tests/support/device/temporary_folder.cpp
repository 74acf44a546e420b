/*
 * Makes a uniquely named folder under the system's temporary directory, lets a test write, read
 * and list files in it directly, and removes the whole tree at the end.
 */
#include "support/device/temporary_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace VostDigital {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "tavio-test-XXXXXX") {
  // mkdtemp replaces the X's in path_ itself, so path_ holds the real name from here on.
  if (!mkdtemp(path_.data())) throw std::runtime_error("Could not create " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ignored);
}

void TemporaryFolder::Put(const std::string& file, const std::string& bytes) const {
  const fs::path full = fs::path(path_) / file;
  fs::create_directories(full.parent_path());
  // The flush brings a failed write to light here, while the stream can still be tested.
  if (!(std::ofstream(full, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("Could not write " + file);
  }
}

std::string TemporaryFolder::Get(const std::string& file) const {
  const std::ifstream stream(fs::path(path_) / file, std::ios::binary);
  if (!stream) throw std::runtime_error("Could not read " + file);
  return (std::ostringstream() << stream.rdbuf()).str();
}

std::vector<std::string> TemporaryFolder::AllFiles() const {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(path_)) {
    if (!entry.is_directory()) files.push_back(entry.path().lexically_relative(path_));
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace VostDigital
