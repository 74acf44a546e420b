#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/controls/button.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/graphics/texture.h"

namespace VostDigital::TavioStudio {

// One member in the team's list.
class WelcomeTeamPlayerBehaviour : public Component {
  REFLECTED(WelcomeTeamPlayerBehaviour, Component)

 public:
  Ref<Text> nameText;
  // What the scene gives it stays for a member whose picture cannot be had.
  Ref<RawImage> pictureRawImage;
  Ref<SceneObject> pictureLoadingSpinner;

  // The picture is fetched once the row is on show.
  void Init(std::string playerName, std::string playerUsername, std::string playerPictureHash,
            std::function<void()> OnSelectedCallback);

  const std::string& playerName() const { return playerName_; }
  const std::string& playerUsername() const { return playerUsername_; }
  const std::string& playerPictureHash() const { return playerPictureHash_; }
  const std::shared_ptr<Texture>& playerPicture() const { return playerPicture_; }
  Button* button() const { return sceneObject().GetComponent<Button>(); }

 protected:
  // Also after the filter has hidden the row in the middle of its download.
  void OnEnable() override;

 private:
  Routine LoadPicture();
  void TakePicture(const std::string& error, std::shared_ptr<Texture> picture);
  void ShowLoading(bool loading);

  std::string playerName_, playerUsername_, playerPictureHash_;
  std::shared_ptr<Texture> playerPicture_;
  bool isLoading_ = false;
};

}  // namespace VostDigital::TavioStudio
