/*
 * Finds media files by hash and hands them to callers as textures, audio, video or scene bundles.
 * The origin is the server, the packed assets or the persistent folder, depending on the download
 * mode that AppState holds at the moment of the call. The Fetch overloads differ mainly in the
 * endpoint functions they give to FetchByMode, which calls one of the three. LocalPath,
 * PackedPath, DownloadUrl and StreamUrl do not look at the mode, so their answer may name another
 * origin than Fetch would use.
 */
#include "app/internal/store_media_source.h"

#include <utility>

#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio {
namespace {

// The three callables have separate deduced types because their parameters differ: the server's
// takes no content type. One branch runs per call, so `done` is moved once.
template <class Media>
void FetchByMode(auto fromServer, auto fromPacked, auto fromDisk, const std::string& hash,
                 const std::string& contentType, MediaSource::Done<Media> done) {
  AppState& app = AppState::Current();
  if (app.contentDownloadMode == AppState::ContentDownloadMode::Live) {
    fromServer(app, hash, std::move(done));
  } else if (app.contentDownloadMode == AppState::ContentDownloadMode::PreCachedOffline) {
    fromPacked(app, hash, contentType, std::move(done));
  } else {
    // Takes every mode other than Live and PreCachedOffline, so a mode added to the enum would
    // read from disk until it gets its own branch.
    fromDisk(app, hash, contentType, std::move(done));
  }
}

}  // namespace

std::string StoreMediaSource::VideoAddress(const std::string& hash,
                                           const std::string& contentType) {
  const auto mode = AppState::Current().contentDownloadMode;
  if (mode == AppState::ContentDownloadMode::Live) {
    return RuntimeServerManager::GetPlayerGetDownloadURL(hash);
  }
  return mode == AppState::ContentDownloadMode::PreCachedOffline
             ? FolderLayout::GetFileServerPackedAssetsPath(hash, contentType)
             : FolderLayout::GetFileServerPersistentDataPath(hash, contentType);
}

// TeamMirror saves member pictures under the path built from these same arguments, a hash and an
// empty content type. Change both together, or the mirrored pictures are no longer found here.
std::string StoreMediaSource::LocalPath(const std::string& hash, bool includeFilePrefix) const {
  return (includeFilePrefix ? FolderLayout::GetSystemPathPrefix() : "") +
         FolderLayout::GetFileServerPersistentDataPath(hash, {});
}

std::string StoreMediaSource::PackedPath(const std::string& hash, bool includeFilePrefix) const {
  return (includeFilePrefix ? FolderLayout::GetPackedAssetsPathPrefix() : "") +
         FolderLayout::GetFileServerPackedAssetsPath(hash, {});
}

std::string StoreMediaSource::DownloadUrl(const std::string& hash) const {
  return RuntimeServerManager::GetPlayerGetDownloadURL(hash);
}

std::string StoreMediaSource::StreamUrl(const std::string& hash) const {
  return RuntimeServerManager::GetPlayerGetStreamURL(hash);
}

void StoreMediaSource::Fetch(const std::string& hash, const std::string& contentType,
                             Done<Texture> done) {
  FetchByMode(MediaEndpoints::DownloadTextureFromServer,
              MediaEndpoints::DownloadTextureFromInternal, MediaEndpoints::DownloadTextureFromDisk,
              hash, contentType, std::move(done));
}

void StoreMediaSource::Fetch(const std::string& hash, const std::string& contentType,
                             Done<AudioClip> done) {
  FetchByMode(MediaEndpoints::DownloadAudioClipFromServer,
              MediaEndpoints::DownloadAudioClipFromInternal,
              MediaEndpoints::DownloadAudioClipFromDisk, hash, contentType, std::move(done));
}

// The address is worked out before the fetch starts and kept in the callback, so a change of mode
// during the download does not alter the clip.
void StoreMediaSource::Fetch(const std::string& hash, const std::string& contentType,
                             Done<VideoClip> done) {
  // A clip only names its file. The bytes show that it is there.
  Done<std::string> makeClip = [source = VideoAddress(hash, contentType), done = std::move(done)](
                                   const std::string& error, const auto& bytes) {
    // The bytes are tested but not kept. Without them the caller gets a null clip along with the
    // error as it came.
    done(error, bytes ? std::make_shared<VideoClip>(VideoClip{.source = source}) : nullptr);
  };
  // The callback takes a std::string, so these endpoints deliver raw bytes and not a VideoClip.
  FetchByMode(MediaEndpoints::DownloadVideoClipFromServer,
              MediaEndpoints::DownloadVideoClipFromInternal,
              MediaEndpoints::DownloadVideoClipFromDisk, hash, contentType, std::move(makeClip));
}

void StoreMediaSource::Fetch(const std::string& hash, const std::string& contentType,
                             Done<SceneBundle> done) {
  FetchByMode(MediaEndpoints::DownloadAssetBundleFromServer,
              MediaEndpoints::DownloadAssetBundleFromInternal,
              MediaEndpoints::DownloadAssetBundleFromDisk, hash, contentType, std::move(done));
}

}  // namespace VostDigital::TavioStudio
