#include "prefs/preference_rules.h"

#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio {

auto PlayerPrefsRules::SlotsOf(const StoreOwner& owner) -> StoreSlots<Record> {
  if (owner.tutorUsername.empty()) {
    return {ChangeStamps::currentPlayerPrefs, ResponseCache::getPlayerPrefsResponse,
            ResponseCache::postPlayerPrefsResponse};
  }
  return {ChangeStamps::currentPlayerPrefsTutee, ResponseCache::getPlayerPrefsTuteeResponse,
          ResponseCache::postPlayerPrefsTuteeResponse};
}

RoutineHandle PlayerPrefsRules::Get(const StoreOwner& owner, ErrorCallback done) {
  return RuntimeServerManager::GetPlayerPrefs(AppState::Current(), owner.username,
                                              owner.tutorUsername, std::move(done));
}

RoutineHandle PlayerPrefsRules::Post(const StoreOwner& owner, const Record& body,
                                     StatusCallback done) {
  return RuntimeServerManager::PostPlayerPrefs(AppState::Current(), owner.username,
                                               owner.tutorUsername, body, std::move(done));
}

auto PlayerPrefsByNodeRules::SlotsOf(const StoreOwner& owner) -> StoreSlots<Record> {
  if (owner.tutorUsername.empty()) {
    return {ChangeStamps::currentPageNodePlayerPrefs, ResponseCache::getPlayerPrefsByNodeResponse,
            ResponseCache::postPlayerPrefsByNodeResponse};
  }
  return {ChangeStamps::currentPageNodePlayerPrefsTutee,
          ResponseCache::getPlayerPrefsTuteeByNodeResponse,
          ResponseCache::postPlayerPrefsTuteeByNodeResponse};
}

RoutineHandle PlayerPrefsByNodeRules::Get(const StoreOwner& owner, ErrorCallback done) {
  return RuntimeServerManager::GetPlayerPrefsByNode(AppState::Current(), owner.username,
                                                    owner.tutorUsername, std::move(done));
}

RoutineHandle PlayerPrefsByNodeRules::Post(const StoreOwner& owner, const Record& body,
                                           StatusCallback done) {
  return RuntimeServerManager::PostPlayerPrefsByNode(AppState::Current(), owner.username,
                                                     owner.tutorUsername, body, std::move(done));
}

}  // namespace VostDigital::TavioStudio
