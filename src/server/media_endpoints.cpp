/*
 * Downloads pictures, sounds, videos and scene bundles and turns the bytes into objects. The
 * public methods differ in where the address comes from: the server, the stored files or the files
 * packed with the app. They meet in one method for each kind, which adds a decoder and calls Load.
 * LoadCoroutine then waits for the transfer, decodes the body, logs the outcome and calls `done`.
 * The player's picture skips Load, because it needs authorization and its caller wants the status.
 */
#include "server/media_endpoints.h"

#include "device/audio_decoder.h"
#include "engine/core/background_work.h"

namespace VostDigital::TavioStudio {
namespace {

// A large picture takes longer to decode than a frame lasts.
Task<std::shared_ptr<Texture>> DecodeTexture(std::string_view bytes) {
  // The work gets its own copy of the bytes. `bytes` only looks into the response, which belongs
  // to the waiting routine, and the background work must not depend on that routine staying alive.
  auto texture = co_await InBackground<std::shared_ptr<Texture>>(
      [bytes = std::string(bytes)] { return Texture::Decode(bytes); });
  // An empty result becomes an exception, which LoadCoroutine turns into the error text for the
  // caller.
  if (!texture) throw std::runtime_error("The file is not a picture.");
  co_return texture;
}

// The server answers with no body at all for a player who has no picture yet.
Task<std::shared_ptr<Texture>> DecodePictureIfAny(std::string_view bytes) {
  // Null without an exception means success with no picture. Passing the empty body on to
  // DecodeTexture would hand it to the decoder as if it were a picture.
  if (bytes.empty()) co_return nullptr;
  co_return co_await DecodeTexture(bytes);
}

// A video is not decoded here. The bytes are copied because the response they lie in goes away
// with the call, while the caller may keep the result.
Task<std::shared_ptr<std::string>> KeepBytes(std::string_view bytes) {
  co_return std::make_shared<std::string>(bytes);
}

// `name` comes first so that bind_front can fill it in, which leaves a function of the bytes
// alone, as a decoder has to be.
Task<std::shared_ptr<SceneBundle>> DecodeBundle(std::string name, std::string_view bytes) {
  co_return SceneBundle::Load(std::string(bytes), std::move(name));
}

}  // namespace

// The templates are defined in this file, so they can be used only here. A new kind of media needs
// its decoder and its method here too.
template <class T>
RoutineHandle MediaEndpoints::Load(Component& owner, std::string_view tag, const std::string& url,
                                   Decoder<T> decode, MediaCallback<T> done) {
  // Fits a callback without a status to LoadCoroutine, which reports one. The status is dropped,
  // so the caller can tell failure only by the error text.
  const auto report = [done = std::move(done)](std::int64_t, const std::string& error,
                                               std::shared_ptr<T> object) {
    if (done) done(error, std::move(object));
  };
  return owner.StartRoutine(LoadCoroutine<T>({tag, SendGetFileWebRequestWithoutAuthorization(url)},
                                             std::move(decode), report));
}

// `call` is taken by value and so lives in the coroutine's frame. The response and the view of its
// body given to the decoder stay valid through the waits below.
template <class T>
Routine MediaEndpoints::LoadCoroutine(Call call, Decoder<T> decode, ResultCallback<T> done) {
  co_await EndOf(*call.transfer);
  const HttpResponse& response = call.transfer->response();
  // This is the outcome of the transfer alone; a failure to decode replaces it further down.
  Outcome outcome = OutcomeOf(response);
  // Stays null if the transfer or the decoding fails, and also when a decoder has nothing to
  // return.
  std::shared_ptr<T> object;
  try {
    // The body of a failed response is not decoded, since it may be an error message instead of
    // media. The error from the transfer then stands.
    if (response.ok()) object = co_await decode(response.body);
  } catch (const std::exception& error) {
    // A file that arrived but cannot be decoded counts as failed. A status of 200 becomes 0, so
    // that the caller does not see success next to an error.
    outcome = {0, error.what()};
  }
  // Logged only after decoding, so that the log shows the same outcome that `done` gets.
  LogResult(call, outcome);
  if (done) done(outcome.status, outcome.error, std::move(object));
}

// The hash is enough for the server, while the stored and packed files need the content type as
// well to form their address.
RoutineHandle MediaEndpoints::DownloadTextureFromServer(Component& owner,
                                                        const std::string& fileHash,
                                                        MediaCallback<Texture> done) {
  return DownloadTexture(owner, GetPlayerGetDownloadURL(fileHash), std::move(done));
}

RoutineHandle MediaEndpoints::DownloadTextureFromDisk(Component& owner, const std::string& fileHash,
                                                      const std::string& contentType,
                                                      MediaCallback<Texture> done) {
  return DownloadTexture(owner, StoredFileAddress(fileHash, contentType), std::move(done));
}

// Reads the packed file through a web request too, so that it is decoded, logged and reported in
// the same way as a download.
RoutineHandle MediaEndpoints::DownloadTextureFromInternal(Component& owner,
                                                          const std::string& fileHash,
                                                          const std::string& contentType,
                                                          MediaCallback<Texture> done) {
  return DownloadTexture(owner, PackedFileAddress(fileHash, contentType), std::move(done));
}

// The three sources of a texture meet here, and the log shows one tag for them.
RoutineHandle MediaEndpoints::DownloadTexture(Component& owner, const std::string& url,
                                              MediaCallback<Texture> done) {
  return Load<Texture>(owner, "DownloadTexture", url, DecodeTexture, std::move(done));
}

RoutineHandle MediaEndpoints::DownloadAudioClipFromServer(Component& owner,
                                                          const std::string& fileHash,
                                                          MediaCallback<AudioClip> done) {
  // No content type is known on this path, so an empty one is passed on and AudioTypeOf has to
  // work from that.
  return DownloadAudioClip(owner, GetPlayerGetDownloadURL(fileHash), std::move(done), {});
}

RoutineHandle MediaEndpoints::DownloadAudioClipFromDisk(Component& owner,
                                                        const std::string& fileHash,
                                                        const std::string& contentType,
                                                        MediaCallback<AudioClip> done) {
  // The type is used twice: it is part of the address, and it tells the decoder which kind of
  // audio to expect.
  return DownloadAudioClip(owner, StoredFileAddress(fileHash, contentType), std::move(done),
                           contentType);
}

RoutineHandle MediaEndpoints::DownloadAudioClipFromInternal(Component& owner,
                                                            const std::string& fileHash,
                                                            const std::string& contentType,
                                                            MediaCallback<AudioClip> done) {
  return DownloadAudioClip(owner, PackedFileAddress(fileHash, contentType), std::move(done),
                           contentType);
}

RoutineHandle MediaEndpoints::DownloadAudioClip(Component& owner, const std::string& url,
                                                MediaCallback<AudioClip> done,
                                                const std::string& contentType) {
  // The audio type is worked out now and stored in the decoder, so the caller's `contentType` is
  // not needed once this returns. What remains is a function of the bytes, as Load expects.
  return Load<AudioClip>(owner, "DownloadAudioClip", url,
                         std::bind_front(DecodeAudio, AudioTypeOf(contentType)), std::move(done));
}

RoutineHandle MediaEndpoints::DownloadVideoClipFromServer(Component& owner,
                                                          const std::string& fileHash,
                                                          MediaCallback<std::string> done) {
  return DownloadVideoClip(owner, GetPlayerGetDownloadURL(fileHash), std::move(done));
}

// For video the content type serves only to form the address; the bytes are handed over as they
// came.
RoutineHandle MediaEndpoints::DownloadVideoClipFromDisk(Component& owner,
                                                        const std::string& fileHash,
                                                        const std::string& contentType,
                                                        MediaCallback<std::string> done) {
  return DownloadVideoClip(owner, StoredFileAddress(fileHash, contentType), std::move(done));
}

RoutineHandle MediaEndpoints::DownloadVideoClipFromInternal(Component& owner,
                                                            const std::string& fileHash,
                                                            const std::string& contentType,
                                                            MediaCallback<std::string> done) {
  return DownloadVideoClip(owner, PackedFileAddress(fileHash, contentType), std::move(done));
}

RoutineHandle MediaEndpoints::DownloadVideoClip(Component& owner, const std::string& url,
                                                MediaCallback<std::string> done) {
  // The result is the video file as a string, so the caller has to see to its playback.
  return Load<std::string>(owner, "DownloadVideoClip", url, KeepBytes, std::move(done));
}

RoutineHandle MediaEndpoints::DownloadAssetBundleFromServer(Component& owner,
                                                            const std::string& fileHash,
                                                            MediaCallback<SceneBundle> done) {
  return DownloadAssetBundle(owner, GetPlayerGetDownloadURL(fileHash), std::move(done));
}

// Differs from the server version only in the address, but the address is also the bundle's name.
// The same bundle therefore has another name when it comes from another source.
RoutineHandle MediaEndpoints::DownloadAssetBundleFromDisk(Component& owner,
                                                          const std::string& fileHash,
                                                          const std::string& contentType,
                                                          MediaCallback<SceneBundle> done) {
  return DownloadAssetBundle(owner, StoredFileAddress(fileHash, contentType), std::move(done));
}

RoutineHandle MediaEndpoints::DownloadAssetBundleFromInternal(Component& owner,
                                                              const std::string& fileHash,
                                                              const std::string& contentType,
                                                              MediaCallback<SceneBundle> done) {
  return DownloadAssetBundle(owner, PackedFileAddress(fileHash, contentType), std::move(done));
}

RoutineHandle MediaEndpoints::DownloadAssetBundle(Component& owner, const std::string& url,
                                                  MediaCallback<SceneBundle> done) {
  // bind_front keeps its own copy of the address, which DecodeBundle gets as the name when the
  // bytes are there. The caller's string may be gone by then.
  return Load<SceneBundle>(owner, "DownloadAssetBundle", url, std::bind_front(DecodeBundle, url),
                           std::move(done));
}

// Three results have to be told apart: a picture, no picture yet, and a failure. In the second the
// object is null and the error comes from the transfer alone, so a null object by itself does not
// mean failure.
RoutineHandle MediaEndpoints::DownloadPlayerPicture(Component& owner,
                                                    ResultCallback<Texture> done) {
  // Calls LoadCoroutine directly, as Load would send the request without authorization and drop
  // the status.
  return owner.StartRoutine(LoadCoroutine<Texture>(
      {"DownloadPlayerPicture", SendGetFileWebRequest(GetPlayerGetPictureURL())},
      DecodePictureIfAny, std::move(done)));
}

}  // namespace VostDigital::TavioStudio
