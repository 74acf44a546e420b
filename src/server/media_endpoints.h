#pragma once

#include "engine/graphics/texture.h"
#include "engine/media/clips.h"
#include "engine/scene/scene_library.h"
#include "server/request_job.h"

namespace VostDigital::TavioStudio {

// Loads media from the server, the local file store ("FromDisk"), the copy packed with the
// installation ("FromInternal") or any address. A file that cannot be decoded fails the call.
class MediaEndpoints : public RequestJob {
 public:
  // The object is null on failure.
  template <class T>
  using MediaCallback = std::function<void(const std::string& error, std::shared_ptr<T> object)>;

  static RoutineHandle DownloadTextureFromServer(Component& owner, const std::string& fileHash,
                                                 MediaCallback<Texture> done);
  static RoutineHandle DownloadTextureFromDisk(Component& owner, const std::string& fileHash,
                                               const std::string& contentType,
                                               MediaCallback<Texture> done);
  static RoutineHandle DownloadTextureFromInternal(Component& owner, const std::string& fileHash,
                                                   const std::string& contentType,
                                                   MediaCallback<Texture> done);
  static RoutineHandle DownloadTexture(Component& owner, const std::string& url,
                                       MediaCallback<Texture> done);

  static RoutineHandle DownloadAudioClipFromServer(Component& owner, const std::string& fileHash,
                                                   MediaCallback<AudioClip> done);
  static RoutineHandle DownloadAudioClipFromDisk(Component& owner, const std::string& fileHash,
                                                 const std::string& contentType,
                                                 MediaCallback<AudioClip> done);
  static RoutineHandle DownloadAudioClipFromInternal(Component& owner, const std::string& fileHash,
                                                     const std::string& contentType,
                                                     MediaCallback<AudioClip> done);
  static RoutineHandle DownloadAudioClip(Component& owner, const std::string& url,
                                         MediaCallback<AudioClip> done,
                                         const std::string& contentType);

  // These give the bytes of the file.
  static RoutineHandle DownloadVideoClipFromServer(Component& owner, const std::string& fileHash,
                                                   MediaCallback<std::string> done);
  static RoutineHandle DownloadVideoClipFromDisk(Component& owner, const std::string& fileHash,
                                                 const std::string& contentType,
                                                 MediaCallback<std::string> done);
  static RoutineHandle DownloadVideoClipFromInternal(Component& owner, const std::string& fileHash,
                                                     const std::string& contentType,
                                                     MediaCallback<std::string> done);
  static RoutineHandle DownloadVideoClip(Component& owner, const std::string& url,
                                         MediaCallback<std::string> done);

  static RoutineHandle DownloadAssetBundleFromServer(Component& owner, const std::string& fileHash,
                                                     MediaCallback<SceneBundle> done);
  static RoutineHandle DownloadAssetBundleFromDisk(Component& owner, const std::string& fileHash,
                                                   const std::string& contentType,
                                                   MediaCallback<SceneBundle> done);
  static RoutineHandle DownloadAssetBundleFromInternal(Component& owner,
                                                       const std::string& fileHash,
                                                       const std::string& contentType,
                                                       MediaCallback<SceneBundle> done);
  static RoutineHandle DownloadAssetBundle(Component& owner, const std::string& url,
                                           MediaCallback<SceneBundle> done);

  // The access token names the player. One who has none yet gets a null texture, and no error.
  static RoutineHandle DownloadPlayerPicture(Component& owner, ResultCallback<Texture> done);

 private:
  // Throws when the bytes are not a T.
  template <class T>
  using Decoder = std::function<Task<std::shared_ptr<T>>(std::string_view bytes)>;

  template <class T>
  static RoutineHandle Load(Component& owner, std::string_view tag, const std::string& url,
                            Decoder<T> decode, MediaCallback<T> done);
  template <class T>
  static Routine LoadCoroutine(Call call, Decoder<T> decode, ResultCallback<T> done);
};

}  // namespace VostDigital::TavioStudio
