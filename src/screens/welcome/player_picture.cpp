#include "screens/welcome/player_picture.h"

#include "app/app_controller.h"
#include "foundation/encryption_utils.h"
#include "foundation/io_utils.h"
#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio {
namespace {

void SavePlayerPicture(const std::string& hash, const std::string& path, const Texture& picture) {
  AppController::PrepareStoreFolder(path);
  IOUtils::WriteFile(path, picture.EncodeToJPG());
  AppController::Current().LoadPlayerPicture(hash);
}

}  // namespace

std::string HandlePlayerPicture(const std::string& hashOrURL, const std::string& lastPicture) {
  AppController& app = AppController::Current();
  // Or the next learner on this device would go by the last one's face.
  app.currentUserPicture = nullptr;
  if (hashOrURL.empty()) return {};

  const bool isAddress = hashOrURL.starts_with("http");
  std::string hash = isAddress ? EncryptionUtils::MD5Sum(hashOrURL) : hashOrURL;
  const std::string path = AppController::GetFileServerPersistentDataPath(hash, "");
  if (lastPicture == hash && IOUtils::FileExists(path)) {
    app.LoadPlayerPicture(hash);
    return hash;
  }

  const auto save = [hash, path](const std::string& error, std::shared_ptr<Texture> picture) {
    Log::Message("Write in {}", path);
    if (!picture) return Log::Error("{}", error);
    Log::Guard([&] { SavePlayerPicture(hash, path, *picture); });
  };
  if (isAddress) {
    RuntimeServerManager::DownloadTexture(app, hashOrURL, save);
  } else {
    RuntimeServerManager::DownloadTextureFromServer(app, hash, save);
  }
  return hash;
}

}  // namespace VostDigital::TavioStudio
