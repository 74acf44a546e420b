/*
 * Handles paths as text and passes file work to the Files service. The path functions look at no
 * file; EqualsRelativePaths merely asks for the working folder. Where a Files call reports a
 * refusal, Require turns it into an IOError. Deleting and creating ask first whether the target
 * exists, which is what makes repeating them harmless.
 */
#include "foundation/io_utils.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "device/files.h"
#include "engine/core/runtime.h"

namespace VostDigital::TavioStudio::IOUtils {
namespace {

void Require(const Status& status) {
  if (!status) throw IOError(status.error);
}

std::string ReplaceEach(std::string_view text, std::string_view characters,
                        std::string_view replacement) {
  std::string result;
  for (const char character : text) {
    if (characters.find(character) == std::string_view::npos) {
      result += character;
    } else {
      result += replacement;
    }
  }
  return result;
}

}  // namespace

// The parts "a", "b\c" and "d" give "a/b/c/d", while "a", "/b" and "c" give "/b/c".
std::string CombinePaths(std::initializer_list<std::string_view> parts) {
  std::string path;
  for (const std::string_view part : parts) {
    if (part.empty()) continue;
    if (part.starts_with('/')) path.clear();
    if (!path.empty() && !path.ends_with('/')) path += '/';
    path += part;
    // Done within the loop so that the next round sees a trailing back slash as a slash: "a\" and
    // "b" give "a/b", without a doubled slash.
    std::ranges::replace(path, '\\', '/');
  }
  return path;
}

// "a/b.txt" gives "a", and a bare "b.txt" gives an empty text.
std::string GetDirectoryName(std::string_view path) {
  return std::filesystem::path(path).parent_path();
}

bool EqualsAbsolutePaths(std::string_view first, std::string_view second) {
  const auto normal = [](std::string_view path) {
    // CombinePaths is used here for its slashes alone. The normal form is worked out without the
    // disk, so symbolic links are not followed: "/a/./b/../c" equals "/a/c", but "/a/c/" does not,
    // as a trailing slash counts.
    return std::filesystem::path(CombinePaths({path})).lexically_normal();
  };
  return normal(first) == normal(second);
}

bool EqualsRelativePaths(std::string_view first, std::string_view second) {
  const std::string workingFolder = std::filesystem::current_path();
  // A path that is already absolute drops the working folder again, so it can be compared with a
  // relative one.
  return EqualsAbsolutePaths(CombinePaths({workingFolder, first}),
                             CombinePaths({workingFolder, second}));
}

std::string RemoveInvalidFileNameChars(std::string_view text, std::string_view replacement) {
  // The length is given because the NUL would otherwise end the literal at once.
  return ReplaceEach(text, {"\0/", 2}, replacement);
}

std::string RemoveInvalidPathChars(std::string_view text, std::string_view replacement) {
  return ReplaceEach(text, {"\0", 1}, replacement);
}

bool FileExists(const std::string& path) { return Service<Files>().FileExists(path); }

std::string ReadFile(const std::string& path) {
  Result<std::string> bytes = Service<Files>().Read(path);
  // The status comes first, as there are no bytes to take after a failure.
  Require(bytes.status());
  return std::move(*bytes);
}

void WriteFile(const std::string& path, std::string_view bytes) {
  Require(Service<Files>().Write(path, bytes));
}

void DeleteFile(const std::string& path) {
  if (FileExists(path)) Require(Service<Files>().Delete(path));
}

void DeleteDirectory(const std::string& path, bool recursive) {
  auto& files = Service<Files>();
  if (!files.FolderExists(path)) return;
  // The same Delete call serves both cases, so without recursive the folder must be found empty
  // beforehand.
  if (!recursive) {
    const auto entries = files.List(path);
    Require(entries.status());
    if (!entries->empty()) throw IOError(fmt::format("The folder \"{}\" is not empty.", path));
  }
  Require(files.Delete(path));
}

void CreateDirectory(const std::string& path) {
  auto& files = Service<Files>();
  if (!files.FolderExists(path)) Require(files.CreateFolder(path));
}

void CreateDirectoryParent(const std::string& filePath) {
  // A bare file name has no folder part, and then there is nothing to create.
  if (const std::string folder = GetDirectoryName(filePath); !folder.empty()) {
    CreateDirectory(folder);
  }
}

}  // namespace VostDigital::TavioStudio::IOUtils
