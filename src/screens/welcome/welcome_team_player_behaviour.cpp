#include "screens/welcome/welcome_team_player_behaviour.h"

#include "engine/reflection/reflect.h"
#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio {

REFLECT(WelcomeTeamPlayerBehaviour) {
  REFLECT_FIELD(nameText);
  REFLECT_FIELD(pictureRawImage);
  REFLECT_FIELD(pictureLoadingSpinner);
}

void WelcomeTeamPlayerBehaviour::Init(std::string playerName, std::string playerUsername,
                                      std::string playerPictureHash,
                                      std::function<void()> OnSelectedCallback) {
  playerName_ = std::move(playerName);
  playerUsername_ = std::move(playerUsername);
  playerPictureHash_ = std::move(playerPictureHash);
  nameText->setText(playerName_);
  button()->onClick.RemoveAllListeners();
  button()->onClick.AddListener(this, std::move(OnSelectedCallback));

  StopAllRoutines();
  playerPicture_ = nullptr;
  ShowLoading(!playerPictureHash_.empty());
  if (isActiveAndEnabled()) OnEnable();
}

void WelcomeTeamPlayerBehaviour::OnEnable() {
  if (isLoading_) StartRoutine(LoadPicture());
}

Routine WelcomeTeamPlayerBehaviour::LoadPicture() {
  const auto take = std::bind_front(&WelcomeTeamPlayerBehaviour::TakePicture, this);
  co_await RuntimeServerManager::DownloadTextureFromServer(*this, playerPictureHash_, take);
  ShowLoading(false);
  if (playerPicture_) co_return;
  RuntimeServerManager::DownloadTextureFromDisk(*this, playerPictureHash_, "image/jpeg", take);
}

void WelcomeTeamPlayerBehaviour::TakePicture(const std::string& error,
                                             std::shared_ptr<Texture> picture) {
  if (!picture)
    return Log::Error("{}", error.empty() ? "Downloaded texture object is null." : error);
  picture->name = playerPictureHash_;
  playerPicture_ = std::move(picture);
  pictureRawImage->setTexture(playerPicture_);
}

void WelcomeTeamPlayerBehaviour::ShowLoading(bool loading) {
  isLoading_ = loading;
  pictureRawImage->sceneObject().SetActive(!loading);
  pictureLoadingSpinner->SetActive(loading);
}

}  // namespace VostDigital::TavioStudio
