#include "device/files.h"

#include <algorithm>
#include <filesystem>

namespace VostDigital {

Status Files::Write(const std::string& path, std::string_view bytes) {
  auto writer = BeginWrite(path);
  if (!writer) return writer.status();
  if (Status appended = (*writer)->Append(bytes); !appended) return appended;
  return (*writer)->Commit();
}

bool LiesBelow(const std::string& path, const std::string& folder) {
  const std::filesystem::path whole(path);
  if (path.find('\0') != std::string::npos || std::count(whole.begin(), whole.end(), "..") > 0) {
    return false;
  }
  const auto rest = whole.lexically_normal().lexically_relative(folder);
  return !rest.empty() && rest != "." && *rest.begin() != "..";
}

}  // namespace VostDigital
