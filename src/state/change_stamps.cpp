/*
 * Stores the change stamps as strings in the device's settings, under keys built from the stamp's
 * name and, for most of them, the user. Get and Set take the user from activeUsername(), so that
 * name must be set before they are called.
 */
#include "state/change_stamps.h"

#include <utility>

#include "device/settings.h"
#include "engine/core/runtime.h"

namespace VostDigital::TavioStudio::ChangeStamps {
namespace {

struct ActiveLearner {
  std::string username, language;
};

std::string KeyOf(const Stamp& stamp, const std::string& username) {
  const std::string key = "VostDigital.TavioStudio.AppStatsData." + std::string(stamp.name);
  // For the user "u1", currentContent ends in "currentContent.u1", while currentActivityTutee has
  // one key for all users.
  return stamp.perUser ? key + '.' + username : key;
}

}  // namespace

std::string Stamp::Get() const { return GetFor(activeUsername()); }

void Stamp::Set(std::string stamp) const { SetFor(activeUsername(), std::move(stamp)); }

std::string Stamp::GetFor(const std::string& username) const {
  return Service<Settings>().GetString(KeyOf(*this, username));
}

void Stamp::SetFor(const std::string& username, std::string stamp) const {
  Service<Settings>().SetString(KeyOf(*this, username), std::move(stamp));
}

std::string& activeUsername() { return Service<ActiveLearner>().username; }
std::string& activeLanguage() { return Service<ActiveLearner>().language; }

// Run it before activeUsername() changes, as other users' stamps stay. A new stamp must join one
// of these two lists to be cleared.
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
