#include "state/change_stamps.h"

#include <utility>

#include "device/settings.h"
#include "engine/core/runtime.h"

namespace VostDigital::TavioStudio::ChangeStamps {
namespace {

struct ActiveLearner {
  std::string username, language;
};

std::string KeyOf(const Stamp& stamp) {
  const std::string key = "VostDigital.TavioStudio.AppStatsData." + std::string(stamp.name);
  return stamp.perUser ? key + '.' + activeUsername() : key;
}

}  // namespace

std::string Stamp::Get() const { return Service<Settings>().GetString(KeyOf(*this)); }

void Stamp::Set(std::string stamp) const {
  Service<Settings>().SetString(KeyOf(*this), std::move(stamp));
}

std::string& activeUsername() { return Service<ActiveLearner>().username; }
std::string& activeLanguage() { return Service<ActiveLearner>().language; }

void ClearAll() {
  for (const Stamp& stamp : {currentContent, currentAppPrefs, currentPermission, currentActivity,
                             currentProgNodeData, currentProgPageObj, currentPlayerPrefs,
                             currentPageNodePlayerPrefs, currentPageNodePrefs, currentTeams}) {
    stamp.Set({});
  }
  ClearAllTutee();
}

void ClearAllTutee() {
  for (const Stamp& stamp : {currentPermissionTutee, currentActivityTutee, currentPlayerPrefsTutee,
                             currentPageNodePlayerPrefsTutee}) {
    stamp.Set({});
  }
}

}  // namespace VostDigital::TavioStudio::ChangeStamps
