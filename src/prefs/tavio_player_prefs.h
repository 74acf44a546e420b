#pragma once

#include <string>

#include "prefs/preference_facade.h"
#include "store/delayed_post.h"

// The writable preferences of the signed-in player and of the selected tutee. The operations are
// those of PreferenceFacade. A record handed out is good until the next change, and an immediate
// post gives none when nothing is dirty or another is under way.

namespace VostDigital::TavioStudio {

template <StoreOwner (*kOwner)()>
struct PlayerPrefsFacade : PreferenceFacade<PlayerPrefsRules, kOwner> {
  static const PlayerPrefsData& playerPrefsData() { return PlayerPrefsFacade::data(); }
  static RoutineHandle PostDirtyPlayerPrefsItemsDelayed() {
    return PlayerPrefsFacade::post().Delayed();
  }
  static RoutineHandle PostDirtyPlayerPrefsItemsNow() { return PlayerPrefsFacade::post().Now(); }
};

template <StoreOwner (*kOwner)()>
struct ByNodeFacade : PreferenceFacade<PlayerPrefsByNodeRules, kOwner> {
  static const PlayerPrefsByNodeData& playerPrefsByNodeData() { return ByNodeFacade::data(); }
  static RoutineHandle PostDirtyPlayerPrefsByNodeItemsDelayed() {
    return ByNodeFacade::post().Delayed();
  }
  static RoutineHandle PostDirtyPlayerPrefsByNodeItemsNow() { return ByNodeFacade::post().Now(); }
};

struct TavioPlayerPrefs : PlayerPrefsFacade<StoreOwner::Player> {
  static std::string playerPrefsDataFilePath() { return filePath(); }
};

struct TavioPlayerPrefsTutee : PlayerPrefsFacade<StoreOwner::Tutee> {
  static std::string playerPrefsTuteeDataFilePath() { return filePath(); }
};

struct TavioPlayerPrefsByNode : ByNodeFacade<StoreOwner::Player> {
  static std::string playerPrefsByNodeDataFilePath() { return filePath(); }
};

struct TavioPlayerPrefsTuteeByNode : ByNodeFacade<StoreOwner::Tutee> {
  static std::string playerPrefsTuteeByNodeDataFilePath() { return filePath(); }
};

}  // namespace VostDigital::TavioStudio
