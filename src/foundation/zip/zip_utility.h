#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "foundation/zip/zip_archive.h"

namespace VostDigital::TavioStudio::ZipUtility {

using Progress = std::function<void(float)>;
using Done = std::function<void()>;
using Error = std::function<void(const std::string&)>;

// Unpacks into a folder of that name in the destination, which replaces an earlier one only once it
// is whole. Entries that would lie outside it are skipped. All is done before it returns.
void Unzip(Component& parent, std::string zipFilePath, std::string destinationFolderPath,
           std::string unzipFolderName, bool deleteZipAfterExtraction,
           Progress ProgressCallback = {}, Done DoneCallback = {}, Error ErrorCallback = {});
// The folder is named after the archive.
void Unzip(Component& parent, std::string zipFilePath, std::string destinationFolderPath,
           bool deleteZipAfterExtraction, Progress ProgressCallback = {}, Done DoneCallback = {},
           Error ErrorCallback = {});
Routine UnzipCoroutine(std::string zipFilePath, std::string destinationFolderPath,
                       std::string unzipFolderName, bool deleteZipAfterExtraction,
                       Progress ProgressCallback, Done DoneCallback, Error ErrorCallback);

// These give none for a missing archive or entry, and throw IOError for a damaged one. An entry is
// found by its file name, whatever its accents; UnzipEntry also ignores case and the extension.
std::optional<std::string> UnzipEntry(const std::string& zipFilePath, const std::string& entryName);
std::optional<ZipEntry> FindEntry(const std::string& zipFilePath, const std::string& name,
                                  bool ignoreCase, bool ignoreExtension);
std::optional<ZipEntry> FindEntry(const ZipArchive& zipFile, const std::string& name,
                                  bool ignoreCase, bool ignoreExtension);

}  // namespace VostDigital::TavioStudio::ZipUtility
