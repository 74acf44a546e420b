#pragma once

#include "engine/graphics/texture.h"
#include "engine/media/clips.h"
#include "engine/scene/scene_library.h"
#include "server/request_frame.h"

namespace VostDigital::TavioStudio {

// Loads media from the server, the local file store ("FromDisk"), the copy packed with the
// installation ("FromInternal") or any address. A file that cannot be decoded fails the call.
class MediaEndpoints : public RequestFrame {
 public:
  // The object is null on failure.
  template <class T>
  using MediaCallback = std::function<void(const std::string& error, std::shared_ptr<T> object)>;

  static RoutineHandle DownloadTextureFromServer(Component& owner, Text fileHash,
                                                 MediaCallback<Texture> done);
  static RoutineHandle DownloadTextureFromDisk(Component& owner, Text fileHash, Text contentType,
                                               MediaCallback<Texture> done);
  static RoutineHandle DownloadTextureFromInternal(Component& owner, Text fileHash,
                                                   Text contentType, MediaCallback<Texture> done);
  static RoutineHandle DownloadTexture(Component& owner, Text url, MediaCallback<Texture> done);

  static RoutineHandle DownloadAudioClipFromServer(Component& owner, Text fileHash,
                                                   MediaCallback<AudioClip> done);
  static RoutineHandle DownloadAudioClipFromDisk(Component& owner, Text fileHash, Text contentType,
                                                 MediaCallback<AudioClip> done);
  static RoutineHandle DownloadAudioClipFromInternal(Component& owner, Text fileHash,
                                                     Text contentType,
                                                     MediaCallback<AudioClip> done);
  static RoutineHandle DownloadAudioClip(Component& owner, Text url, MediaCallback<AudioClip> done,
                                         Text contentType);

  // These give the bytes of the file.
  static RoutineHandle DownloadVideoClipFromServer(Component& owner, Text fileHash,
                                                   MediaCallback<std::string> done);
  static RoutineHandle DownloadVideoClipFromDisk(Component& owner, Text fileHash, Text contentType,
                                                 MediaCallback<std::string> done);
  static RoutineHandle DownloadVideoClipFromInternal(Component& owner, Text fileHash,
                                                     Text contentType,
                                                     MediaCallback<std::string> done);
  static RoutineHandle DownloadVideoClip(Component& owner, Text url,
                                         MediaCallback<std::string> done);

  static RoutineHandle DownloadAssetBundleFromServer(Component& owner, Text fileHash,
                                                     MediaCallback<SceneBundle> done);
  static RoutineHandle DownloadAssetBundleFromDisk(Component& owner, Text fileHash,
                                                   Text contentType,
                                                   MediaCallback<SceneBundle> done);
  static RoutineHandle DownloadAssetBundleFromInternal(Component& owner, Text fileHash,
                                                       Text contentType,
                                                       MediaCallback<SceneBundle> done);
  static RoutineHandle DownloadAssetBundle(Component& owner, Text url,
                                           MediaCallback<SceneBundle> done);

  // The access token names the player. One who has none yet gets a null texture, and no error.
  static RoutineHandle DownloadPlayerPicture(Component& owner, ResultCallback<Texture> done);

 private:
  // Throws when the bytes are not a T.
  template <class T>
  using Decoder = std::function<Task<std::shared_ptr<T>>(std::string_view bytes)>;

  template <class T>
  static RoutineHandle Load(Component& owner, std::string_view tag, Text url, Decoder<T> decode,
                            MediaCallback<T> done);
  template <class T>
  static Routine LoadCoroutine(Call call, Decoder<T> decode, ResultCallback<T> done);
};

}  // namespace VostDigital::TavioStudio
