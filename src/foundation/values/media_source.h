#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/texture.h"
#include "engine/media/clips.h"
#include "engine/scene/scene_library.h"

namespace VostDigital::TavioStudio {

// How this floor reaches the platform's files, which it knows only by their hashes. The controller
// provides it to the runtime.
class MediaSource {
 public:
  // `error` is empty on success.
  template <class Media>
  using Done = std::function<void(const std::string& error, std::shared_ptr<Media> media)>;

  virtual ~MediaSource() = default;

  // Of a file without an extension, in the local store and in the packed one.
  virtual std::string LocalPath(const std::string& hash, bool includeFilePrefix) const = 0;
  virtual std::string PackedPath(const std::string& hash, bool includeFilePrefix) const = 0;
  virtual std::string DownloadUrl(const std::string& hash) const = 0;
  virtual std::string StreamUrl(const std::string& hash) const = 0;

  // From the server in the Live mode, from the packed store in the PreCachedOffline mode, and else
  // from the local store. A fetch outlives scene loads.
  virtual void Fetch(const std::string& hash, const std::string& contentType,
                     Done<Texture> done) = 0;
  virtual void Fetch(const std::string& hash, const std::string& contentType,
                     Done<AudioClip> done) = 0;
  virtual void Fetch(const std::string& hash, const std::string& contentType,
                     Done<VideoClip> done) = 0;
  virtual void Fetch(const std::string& hash, const std::string& contentType,
                     Done<SceneBundle> done) = 0;
};

}  // namespace VostDigital::TavioStudio
