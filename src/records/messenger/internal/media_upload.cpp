/*
 * Loads a picked file into memory with the name and content type it is uploaded under. Pictures go
 * through a conversion to JPEG, other kinds are read as they are, and their type is told from the
 * extension alone.
 */
#include "records/messenger/internal/media_upload.h"

#include <filesystem>
#include <utility>

#include "device/files.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/text/strings.h"
#include "state/gallery_pick.h"

namespace VostDigital::TavioStudio {
namespace {

const char* VideoTypeOf(const std::filesystem::path& file) {
  // Lower case first, so that ".MP4" is matched as well.
  const std::string extension = ToLowerInvariant(file.extension().string());
  if (extension == ".mp4") return "video/mp4";
  if (extension == ".avi") return "video/x-msvideo";
  if (extension == ".webm") return "video/webm";
  if (extension == ".mpg" || extension == ".mpeg") return "video/mpeg";
  if (extension == ".ogv") return "video/ogg";
  return "application/octet-stream";
}

}  // namespace

MediaUpload MediaUpload::Of(MediaKind kind, const std::string& path) {
  if (kind == MediaKind::Image) {
    std::optional<std::string> jpeg = GalleryPick::LoadAsJpeg(path);
    // Braces initialise from left to right, so `jpeg` is tested before its content is moved out.
    return {GalleryPick::JpegNameOf(path), jpeg ? GalleryPick::kJpegType : "", std::move(jpeg)};
  }

  const std::filesystem::path name = std::filesystem::path(path).filename();
  Result<std::string> bytes = Service<Files>().Read(path);
  if (bytes) return {name, VideoTypeOf(name), std::move(*bytes)};
  Log::Error("{}", bytes.error());
  // The name is still given, so the caller can say which file failed.
  return {name};
}

}  // namespace VostDigital::TavioStudio
