#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace VostDigital::TavioStudio {

// The file system has refused something.
struct IOError : std::runtime_error {
  using runtime_error::runtime_error;
};

namespace IOUtils {

// Joins with forward slashes, and turns back slashes into them. An empty part is skipped; a part
// that begins with a slash starts the path afresh.
std::string CombinePaths(std::initializer_list<std::string_view> parts);
// The path without its last part.
std::string GetDirectoryName(std::string_view path);

// By their texts, once "." and ".." are worked out.
bool EqualsAbsolutePaths(std::string_view first, std::string_view second);
bool EqualsRelativePaths(std::string_view first, std::string_view second);

// File names may not hold a NUL or a slash, and paths not a NUL.
std::string RemoveInvalidFileNameChars(std::string_view text, std::string_view replacement = {});
std::string RemoveInvalidPathChars(std::string_view text, std::string_view replacement = {});

bool FileExists(const std::string& path);

// The rest throw IOError. To delete what is missing, or create a folder that exists, is no error.
std::string ReadFile(const std::string& path);
// Replaces the file in one step, and creates the folders that are missing.
void WriteFile(const std::string& path, std::string_view bytes);
void DeleteFile(const std::string& path);
void DeleteDirectory(const std::string& path, bool recursive);
void CreateDirectory(const std::string& path);
void CreateDirectoryParent(const std::string& filePath);

}  // namespace IOUtils

}  // namespace VostDigital::TavioStudio
