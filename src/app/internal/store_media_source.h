#pragma once

#include <string>

#include "foundation/values/media_source.h"

namespace VostDigital::TavioStudio {

// Takes each file from where the controller's download mode keeps it.
class StoreMediaSource final : public MediaSource {
 public:
  // What a video player opens: an address of the server, or a path without a prefix.
  static std::string VideoAddress(const std::string& hash, const std::string& contentType);

  std::string LocalPath(const std::string& hash, bool includeFilePrefix) const override;
  std::string PackedPath(const std::string& hash, bool includeFilePrefix) const override;
  std::string DownloadUrl(const std::string& hash) const override;
  std::string StreamUrl(const std::string& hash) const override;

  void Fetch(const std::string& hash, const std::string& contentType, Done<Texture> done) override;
  void Fetch(const std::string& hash, const std::string& contentType,
             Done<AudioClip> done) override;
  void Fetch(const std::string& hash, const std::string& contentType,
             Done<VideoClip> done) override;
  void Fetch(const std::string& hash, const std::string& contentType,
             Done<SceneBundle> done) override;
};

}  // namespace VostDigital::TavioStudio
