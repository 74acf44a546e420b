#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace VostDigital::TavioStudio {

struct ZipEntry {
  // The path inside the archive, in UTF-8.
  std::string name;
  std::uint64_t index = 0, size = 0, compressedSize = 0;

  bool isFile() const { return !name.ends_with('/'); }
};

// An open archive. A damaged one throws IOError, when it is opened or when it is read.
class ZipArchive {
 public:
  static constexpr std::size_t kChunkSize = 4096;

  explicit ZipArchive(const std::string& path);

  const std::vector<ZipEntry>& entries() const { return entries_; }
  void Read(const ZipEntry& entry, const std::function<void(std::string_view chunk)>& take) const;

 private:
  std::unique_ptr<zip, void (*)(zip*)> archive_;
  std::vector<ZipEntry> entries_;
};

}  // namespace VostDigital::TavioStudio
