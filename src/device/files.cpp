/*
 * Builds whole-file writing on BeginWrite and judges paths by their text.
 */
#include "device/files.h"

#include <algorithm>
#include <filesystem>

namespace VostDigital {

Status FileWriter::CommitWith(std::string_view bytes) {
  const Status appended = Append(bytes);
  return appended ? Commit() : appended;
}

Status Files::Write(const std::string& path, std::string_view bytes) {
  auto writer = BeginWrite(path);
  return writer ? (*writer)->CommitWith(bytes) : writer.status();
}

bool LiesBelow(const std::string& path, const std::string& folder) {
  const std::filesystem::path whole(path);
  // Tested before normalizing, which would fold "/data/a/../b" into "/data/b" and hide the "..".
  if (path.find('\0') != std::string::npos || std::count(whole.begin(), whole.end(), "..") > 0) {
    return false;
  }
  const auto rest = whole.lexically_normal().lexically_relative(folder);
  // Relative to "/data", the folder itself gives "." and "/database/x" gives "../database/x", so
  // neither lies below it.
  return !rest.empty() && rest != "." && *rest.begin() != "..";
}

}  // namespace VostDigital
