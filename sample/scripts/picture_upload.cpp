#include "sample/scripts/picture_upload.h"

#include <string>
#include <utility>

#include "app/app_controller.h"
#include "engine/reflection/reflect.h"
#include "foundation/text/guid.h"
#include "server/runtime_server_manager.h"
#include "state/gallery_pick.h"

namespace VostDigital::TavioStudio::Sample {

REFLECT(PictureUpload) {
  REFLECT_FIELD(editor);
  REFLECT_FIELD(OnPictureChanged);
  REFLECT_FIELD(OnSendable);
  REFLECT_FIELD(OnBusyChanged);
  REFLECT_FIELD(OnSaved);
  REFLECT_FIELD(OnFailed);
  REFLECT_OPERATION(Send);
}

void PictureUpload::Send() {
  if (!editor || !editor->picture() || busy_) return;
  busy_ = true;
  sending_ = editor->picture();
  OnBusyChanged.Invoke(true);
  // As the editor sends it. On the controller, so that leaving the page does not abort it.
  RuntimeServerManager::UploadPlayerPicture(
      AppController::Current(), editor->picture()->EncodeToJPG(), NewGuid(), GalleryPick::kJpegType,
      [self = Ref(this)](std::int64_t, const std::string& error) {
        if (self) self->Answered(error.empty());
      });
}

void PictureUpload::LateUpdate() {
  const std::shared_ptr<Texture> picture = editor ? editor->picture() : nullptr;
  if (started_ && picture == seen_) return;
  started_ = true;
  seen_ = picture;
  OnPictureChanged.Invoke(picture != nullptr);
  OnSendable.Invoke(picture && picture != saved_);
}

void PictureUpload::Answered(bool saved) {
  busy_ = false;
  OnBusyChanged.Invoke(false);
  if (saved) saved_ = std::exchange(sending_, nullptr);
  (saved ? OnSaved : OnFailed).Invoke();
  // Another may have been picked while this one was on its way.
  OnSendable.Invoke(seen_ && seen_ != saved_);
}

}  // namespace VostDigital::TavioStudio::Sample
