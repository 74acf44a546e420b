#include "screens/connection_status_manager.h"

#include "device/device_info.h"
#include "engine/core/runtime.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_manager.h"
#include "server/runtime_server_manager.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio {

REFLECT(ConnectionStatusManager) {
  REFLECT_FIELD(connected);
  REFLECT_FIELD(noInternet);
  REFLECT_FIELD(noConnection);
  REFLECT_FIELD(status);
  REFLECT_FIELD(statusIcon);
  REFLECT_FIELD(message);
}

void ConnectionStatusManager::Start() {
  Log::Message("{}", Service<SceneManager>().activeSceneName());
  if (Service<DeviceInfo>().reachability() == Reachability::None) {
    return Show(AppState::GetI18n("app.no.internet", "No Internet"), noInternet, red);
  }
  RuntimeServerManager::GetServerStatus(*this,
                                        std::bind_front(&ConnectionStatusManager::ShowPing, this));
}

void ConnectionStatusManager::ShowPing(std::int64_t code, const std::string& error) const {
  if (code == 200) return Show(AppState::GetI18n("app.connected", "Connected"), connected, green);

  Show(AppState::GetI18n("app.no.connection", "No Connection"), noConnection, orange);
  Log::Error("{} {}", code, error);
}

void ConnectionStatusManager::Show(std::string text, std::shared_ptr<Sprite> icon,
                                   Color32 color) const {
  message->setText(std::move(text));
  statusIcon->setSprite(std::move(icon));
  status->setColor(ToColor(color));
}

}  // namespace VostDigital::TavioStudio
