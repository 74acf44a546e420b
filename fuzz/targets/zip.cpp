// Archives from the server: their entries are listed, read and unpacked, and nothing of them may
// land outside the folder that they are unpacked into.
#include <filesystem>
#include <fstream>

#include "foundation/io_utils.h"
#include "foundation/zip/zip_utility.h"
#include "support/fuzz_runtime.h"

namespace VostDigital::TavioStudio {
namespace {

// Lists the entries of the archive and reads each; a damaged one throws IOError.
void ReadEntries(const std::string& archive) {
  const ZipArchive opened(archive);
  for (const ZipEntry& entry : opened.entries()) {
    std::uint64_t read = 0;
    const bool damaged = Fuzz::Throws<IOError>(
        [&] { opened.Read(entry, [&read](std::string_view chunk) { read += chunk.size(); }); });
    Fuzz::Require(damaged || read == entry.size, "an entry that reads whole has the size it says");
  }
  if (!opened.entries().empty()) {
    static_cast<void>(ZipUtility::FindEntry(opened, opened.entries()[0].name, true, true));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::FuzzRuntime& fuzz = Fuzz::FuzzRuntime::Get();
  const std::string folder = fuzz.dataFolder() + "/unpack";
  const std::string archive = folder + "/archive.zip";
  std::filesystem::create_directories(folder);
  std::ofstream(archive, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  Fuzz::Throws<IOError>([&archive] { ReadEntries(archive); });

  bool ended = false;
  ZipUtility::Unzip(
      fuzz.owner(), archive, folder, "out", true, {}, [&ended] { ended = true; },
      [&ended](const std::string&) { ended = true; });
  Fuzz::Require(ended, "unpacking ends before it returns");
  Fuzz::Require(Fuzz::FuzzRuntime::Tree(fuzz.outside()).empty(), "nothing lands outside");
  for (const std::string& path : Fuzz::FuzzRuntime::Tree(fuzz.dataFolder())) {
    Fuzz::Require(path == "unpack" || path.starts_with("unpack/out") ||
                      path == "unpack/archive.zip" || path.starts_with("tavio-cache"),
                  "every file lands in the folder of the archive, not " + path);
  }
  std::filesystem::remove_all(folder);
  return 0;
}

}  // namespace VostDigital::TavioStudio
