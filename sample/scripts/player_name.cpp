/*
 * Writes the name once, at the start, so a later change of the player's name shows only when the
 * component starts anew.
 */
#include "sample/scripts/player_name.h"

#include <fmt/format.h>

#include "engine/graphics/text.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_object.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio::Sample {

REFLECT(PlayerName) { REFLECT_FIELD(key); }

void PlayerName::Start() {
  const AppState& app = AppState::Current();
  // Missing login data gives an empty name, which takes the same way to the user name as an
  // account without one.
  std::string name = app.currentLoginData
                         ? app.currentLoginData->playerInfoResponseObject.playername
                         : std::string();
  if (name.empty()) name = app.currentUsername;
  if (auto* text = sceneObject().GetComponent<Text>()) {
    text->setText(key.empty() ? name : fmt::format(fmt::runtime(AppState::GetI18n(key)), name));
  }
}

}  // namespace VostDigital::TavioStudio::Sample
