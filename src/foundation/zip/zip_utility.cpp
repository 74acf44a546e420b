/*
 * Unpacks whole archives into a folder, or finds and reads a single entry. Unzip starts
 * UnzipCoroutine, which fills a temporary folder and puts it in the place of the old one only when
 * all entries are written. Its failures go to the log and the error callback, whereas UnzipEntry
 * and FindEntry let an IOError reach the caller.
 */
#include "foundation/zip/zip_utility.h"

#include <filesystem>

#include "device/files.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/io_utils.h"
#include "foundation/text/compare_utils.h"

namespace VostDigital::TavioStudio::ZipUtility {
namespace {

// Turns a failed status into an exception, so that one catch in UnzipCoroutine handles all
// failures.
void Require(const Status& status) {
  if (!status) throw IOError(status.error);
}

bool ArchiveExists(const std::string& path) {
  if (IOUtils::FileExists(path)) return true;
  Log::Error(R"(ZipUtility: Could not find file at path "{}".)", path);
  return false;
}

double SecondsSince(TimeSpan start) { return (Clock::Current().Uptime() - start).totalSeconds(); }

void ExtractAll(const ZipArchive& archive, const std::string& folder, const Progress& progress) {
  // Progress is measured in compressed bytes. Entries that are skipped below count in the total
  // but not in what is done, so the fraction may stay under 1 until the caller reports the end.
  double packed = 0, done = 0;
  for (const ZipEntry& entry : archive.entries())
    packed += static_cast<double>(entry.compressedSize);

  IOUtils::CreateDirectory(folder);
  int chunks = 0;
  for (const ZipEntry& entry : archive.entries()) {
    const auto name = std::filesystem::path(IOUtils::CombinePaths({entry.name})).lexically_normal();
    // Normalizing moves any ".." that is left to the front, so the first part tells whether the
    // path climbs out of the folder: "a/../b" becomes "b" and is kept, while "a/../../b" becomes
    // "../b" and is skipped. The test for an empty name must come before the look at its first
    // part.
    if (!entry.isFile() || name.is_absolute() || name.empty() || *name.begin() == "..") continue;

    auto writer = Service<Files>().BeginWrite(IOUtils::CombinePaths({folder, name.string()}));
    Require(writer.status());
    archive.Read(entry, [&](std::string_view chunk) {
      Require((*writer)->Append(chunk));
      // A chunk counts for its share of the entry's compressed size: 4096 bytes of an entry of
      // 8192, packed into 2048, add 1024. An entry of size 0 yields no chunk, so there is no
      // division by zero.
      done += static_cast<double>(chunk.size()) * static_cast<double>(entry.compressedSize) /
              static_cast<double>(entry.size);
      // The count runs on across entries, so a report comes after every eleventh chunk, at most
      // 45056 bytes apart. An archive of fewer chunks gives none here.
      if (++chunks % 11 == 0 && progress) progress(static_cast<float>(done / packed));
    });
    // Reached only after the whole entry was read, since Read throws if the size is wrong.
    Require((*writer)->Commit());
  }
}

}  // namespace

void Unzip(Component& parent, std::string zipFilePath, std::string destinationFolderPath,
           std::string unzipFolderName, bool deleteZipAfterExtraction, Progress ProgressCallback,
           Done DoneCallback, Error ErrorCallback) {
  parent.StartRoutine(UnzipCoroutine(std::move(zipFilePath), std::move(destinationFolderPath),
                                     std::move(unzipFolderName), deleteZipAfterExtraction,
                                     std::move(ProgressCallback), std::move(DoneCallback),
                                     std::move(ErrorCallback)));
}

void Unzip(Component& parent, std::string zipFilePath, std::string destinationFolderPath,
           bool deleteZipAfterExtraction, Progress ProgressCallback, Done DoneCallback,
           Error ErrorCallback) {
  // Must come before the path is moved away below. "packs/a.zip" unpacks into a folder named "a".
  std::string name = std::filesystem::path(zipFilePath).stem();
  Unzip(parent, std::move(zipFilePath), std::move(destinationFolderPath), std::move(name),
        deleteZipAfterExtraction, std::move(ProgressCallback), std::move(DoneCallback),
        std::move(ErrorCallback));
}

// The parameters are values because the coroutine's frame must own them. There is no waiting point
// inside, so the unpacking runs in one go.
Routine UnzipCoroutine(std::string zipFilePath, std::string destinationFolderPath,
                       std::string unzipFolderName, bool deleteZipAfterExtraction,
                       Progress ProgressCallback, Done DoneCallback, Error ErrorCallback) {
  if (!ArchiveExists(zipFilePath)) {
    if (ErrorCallback) ErrorCallback("Could not find file at path " + zipFilePath);
    co_return;
  }

  const auto temporary = IOUtils::CombinePaths({destinationFolderPath, "temp_" + unzipFolderName});
  try {
    const TimeSpan start = Clock::Current().Uptime();
    const auto unpacked = IOUtils::CombinePaths({destinationFolderPath, unzipFolderName});
    // Clears what an interrupted run may have left, so that old files do not mix with the new
    // ones.
    IOUtils::DeleteDirectory(temporary, true);
    // The archive is a temporary that closes at the end of this statement, before the zip file may
    // be deleted.
    ExtractAll(ZipArchive(zipFilePath), temporary, ProgressCallback);
    // The old folder goes only now, so an archive that fails to unpack leaves it untouched.
    IOUtils::DeleteDirectory(unpacked, true);
    Require(Service<Files>().Move(temporary, unpacked));
    if (deleteZipAfterExtraction) IOUtils::DeleteFile(zipFilePath);

    if (ProgressCallback) ProgressCallback(1);
    Log::Debug("Zip decompressed on {} seconds.", SecondsSince(start));
    // Still inside the try, so an exception from this callback is logged and passed to
    // ErrorCallback as well, with the new folder already in place.
    if (DoneCallback) DoneCallback();
  } catch (const std::exception& error) {
    // What was unpacked of a damaged archive is of no use, and would stay until the next try.
    static_cast<void>(Service<Files>().Delete(temporary));
    Log::Exception(error);
    if (ErrorCallback) ErrorCallback(error.what());
  }
}

std::optional<std::string> UnzipEntry(const std::string& zipFilePath,
                                      const std::string& entryName) {
  const TimeSpan start = Clock::Current().Uptime();
  if (!ArchiveExists(zipFilePath)) return std::nullopt;
  const ZipArchive archive(zipFilePath);
  // The name is compared without the extension, so "data" finds "docs/data.json", but "data.json"
  // does not.
  const auto entry = FindEntry(archive, entryName, true, true);
  if (!entry) {
    Log::Error(R"(ZipUtility: Could not find entry with name "{}".)", entryName);
    return std::nullopt;
  }

  Log::Message(R"(Entry "{}" has {} bytes.)", entryName, entry->size);
  std::string bytes;
  archive.Read(*entry, [&](std::string_view chunk) { bytes += chunk; });
  Log::Debug(R"(Entry "{}" decompressed on {} seconds.)", entryName, SecondsSince(start));
  return bytes;
}

std::optional<ZipEntry> FindEntry(const std::string& zipFilePath, const std::string& name,
                                  bool ignoreCase, bool ignoreExtension) {
  if (!ArchiveExists(zipFilePath)) return std::nullopt;
  // The entry is returned as a copy, so it outlives the archive that is opened just for this
  // search.
  return FindEntry(ZipArchive(zipFilePath), name, ignoreCase, ignoreExtension);
}

std::optional<ZipEntry> FindEntry(const ZipArchive& zipFile, const std::string& name,
                                  bool ignoreCase, bool ignoreExtension) {
  const auto equal = ignoreCase ? CompareUtils::Equals : CompareUtils::EqualsKeepingCase;
  for (const ZipEntry& entry : zipFile.entries()) {
    const std::filesystem::path path(entry.name);
    // Only the last part of the path is compared, and the first match in the archive's order wins.
    // A folder entry such as "docs/" has an empty last part.
    if (equal(name, (ignoreExtension ? path.stem() : path.filename()).string())) return entry;
  }
  return std::nullopt;
}

}  // namespace VostDigital::TavioStudio::ZipUtility
