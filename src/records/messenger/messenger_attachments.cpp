/*
 * Lets the player pick a picture or video, uploads it and, for an attachment, writes a message
 * that carries the uploaded file's hash. The picker's callback loads the file and starts a routine
 * for the upload, which hands name, type and hash to the caller. An empty hash is the sign of
 * failure along the whole path, and giving up the pick reports three empty strings.
 */
#include <utility>

#include "records/messenger/internal/media_upload.h"
#include "records/messenger/internal/messenger_manager_internal.h"
#include "records/messenger/messenger_manager.h"
#include "server/runtime_server_manager.h"
#include "state/gallery_pick.h"

namespace VostDigital::TavioStudio {
namespace {

using UploadCallback = MessengerManager::UploadCallback;

// The request ends with the store. This routine does not, so that the caller always hears back.
Routine UploadAttachment(StoreOwner owner, MediaUpload media, UploadCallback done) {
  // Shared with the request's callback, which fills it in while this routine is suspended. The
  // parameters are taken by value for the same reason: they must last across the wait.
  const auto hash = std::make_shared<std::string>();
  if (media.bytes && owner.isSignedIn()) {
    co_await MessengerInternals::Current().Own(RuntimeServerManager::UploadFile(
        AppState::Current(), owner.appId, owner.username, *media.bytes, media.name,
        media.contentType, [hash](const std::string& /*error*/) {
          if (const auto stored = RuntimeServerManager::postFileUploadResponse()) {
            *hash = stored->hash;
          }
        }));
  }
  // Sign-in is checked again, as it may have changed during the upload. The hash is then withheld,
  // but the caller is still told.
  if (done) done(media.name, media.contentType, owner.isSignedIn() ? *hash : "");
}

void PickAndUpload(MediaKind kind, const MessengerManager::GrantedCallback& granted,
                   UploadCallback done) {
  // Takes its own copy of `done`, so it has to be made before `done` is moved into `upload`.
  const auto giveUp = [done] {
    if (done) done({}, {}, {});
  };
  // The owner is fixed when the picker opens, so the upload belongs to the player who asked for
  // it, whoever is signed in once a file is chosen.
  const auto upload = [kind, owner = StoreOwner::Player(), done = std::move(done),
                       giveUp](const std::string& path) {
    if (path.empty()) return giveUp();
    // The file is read here, before the routine starts. The routine runs on AppState and not on
    // the store, so it can still report after the store has gone.
    AppState::Current().StartRoutine(UploadAttachment(owner, MediaUpload::Of(kind, path), done));
  };
  if (GalleryPick::Open(kind, upload, giveUp) && granted) granted();
}

}  // namespace

void MessengerManager::CreateAttachment_Image(const std::string& threadGuid,
                                              const GrantedCallback& grantedCallback,
                                              DoneCallback doneCallback) {
  // The thread's guid and the callback are bound by value, because they are needed long after this
  // call returns. The upload supplies the remaining three arguments.
  UploadImage(grantedCallback,
              std::bind_front(OnFileUploaded, threadGuid, std::move(doneCallback)));
}

void MessengerManager::CreateAttachment_Video(const std::string& threadGuid,
                                              const GrantedCallback& grantedCallback,
                                              DoneCallback doneCallback) {
  UploadVideo(grantedCallback,
              std::bind_front(OnFileUploaded, threadGuid, std::move(doneCallback)));
}

void MessengerManager::UploadImage(const GrantedCallback& grantedCallback,
                                   UploadCallback doneCallback) {
  PickAndUpload(MediaKind::Image, grantedCallback, std::move(doneCallback));
}

void MessengerManager::UploadVideo(const GrantedCallback& grantedCallback,
                                   UploadCallback doneCallback) {
  PickAndUpload(MediaKind::Video, grantedCallback, std::move(doneCallback));
}

void MessengerManager::OnFileUploaded(const std::string& threadGuid,
                                      const DoneCallback& doneCallback, const std::string& name,
                                      const std::string& mimeType, const std::string& hash) {
  const MessageAttachmentData attachment{
      .label = name, .content = hash, .contentType = mimeType, .isFile = true};
  // Without a hash no message is written, so a cancelled pick or a file that did not load leaves
  // the thread as it was. `isSent` means that the message was created here, not that the server
  // has it.
  const bool isSent = !hash.empty() && CreateMessage(threadGuid, attachment);
  if (doneCallback) doneCallback(isSent);
}

}  // namespace VostDigital::TavioStudio
