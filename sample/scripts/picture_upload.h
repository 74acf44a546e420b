#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"
#include "screens/welcome/edit_player_picture_behaviour.h"

namespace VostDigital::TavioStudio::Sample {

// Uploads the picture that `editor` shows as the player's, and tells how that went, which the
// editor's own upload does not. It also tells whether there is a picture to upload: the editor has
// one once it is picked, or downloaded from the server.
class PictureUpload : public Component {
  REFLECTED(PictureUpload, Component)

 public:
  Ref<EditPlayerPictureBehaviour> editor;
  // At the start, and whenever the editor's picture changes: whether it has one.
  Event<bool> OnPictureChanged;
  // With it, and once one is saved: whether the picture shown is one that has not been sent.
  Event<bool> OnSendable;
  // True from the press until the server's answer.
  Event<bool> OnBusyChanged;
  Event<> OnSaved, OnFailed;

  // Sends nothing without a picture, or while one is being sent.
  void Send();

 protected:
  // After the routines, which bring the downloads.
  void LateUpdate() override;

 private:
  void Answered(bool saved);

  // The picture shown, the one on its way, and the last that the server saved.
  std::shared_ptr<Texture> seen_, sending_, saved_;
  bool started_ = false, busy_ = false;
};

}  // namespace VostDigital::TavioStudio::Sample
