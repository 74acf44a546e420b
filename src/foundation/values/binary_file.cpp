/*
 * Turns a file's hash into paths and addresses by asking the MediaSource service. Each method
 * checks for an empty hash first, so the service is looked up only when there is something to ask
 * about.
 */
#include "foundation/values/binary_file.h"

#include "engine/core/runtime.h"
#include "foundation/io_utils.h"
#include "foundation/values/media_source.h"

namespace VostDigital::TavioStudio {

bool BinaryFile::Exists(const BinaryFile& file) {
  // The path is asked for without the file prefix, as it goes to a file check.
  return !IsNullOrEmpty(file) && IOUtils::FileExists(file.GetFileServerPersistentDataPath(false));
}

std::string BinaryFile::GetFileServerPersistentDataPath(bool includeFilePrefix) const {
  return IsNullOrEmpty(*this) ? "" : Service<MediaSource>().LocalPath(*this, includeFilePrefix);
}

std::string BinaryFile::GetFileServerPackedAssetsPath(bool includeFilePrefix) const {
  return IsNullOrEmpty(*this) ? "" : Service<MediaSource>().PackedPath(*this, includeFilePrefix);
}

std::string BinaryFile::GetPlayerGetDownloadURL() const {
  return IsNullOrEmpty(*this) ? "" : Service<MediaSource>().DownloadUrl(*this);
}

std::string BinaryFile::GetPlayerGetStreamURL() const {
  return IsNullOrEmpty(*this) ? "" : Service<MediaSource>().StreamUrl(*this);
}

}  // namespace VostDigital::TavioStudio
