#pragma once

#include <string>
#include <string_view>

namespace VostDigital::TavioStudio::ChangeStamps {

// The server's change stamp (see AppStatsData) that each local copy was fetched under, kept in the
// device's settings.
struct Stamp {
  std::string_view name;
  // Kept apart for each activeUsername.
  bool perUser = true;

  // Empty when none is stored, which differs from every stamp of the server.
  std::string Get() const;
  void Set(std::string stamp) const;
  // The same for that user, whoever is active.
  std::string GetFor(const std::string& username) const;
  void SetFor(const std::string& username, std::string stamp) const;
};

inline constexpr Stamp currentContent{"currentContent"};
inline constexpr Stamp currentAppPrefs{"currentAppPrefs"};
inline constexpr Stamp currentPermission{"currentPermission"};
inline constexpr Stamp currentActivity{"currentActivity"};
inline constexpr Stamp currentProgNodeData{"currentProgNodeData"};
inline constexpr Stamp currentProgPageObj{"currentProgPageObj"};
inline constexpr Stamp currentPlayerPrefs{"currentPlayerPrefs"};
inline constexpr Stamp currentPageNodePlayerPrefs{"currentPageNodePlayerPrefs"};
inline constexpr Stamp currentPageNodePrefs{"currentPageNodePrefs"};
inline constexpr Stamp currentTeams{"currentTeams"};

inline constexpr Stamp currentPermissionTutee{"currentPermissionTutee", false};
inline constexpr Stamp currentActivityTutee{"currentActivityTutee", false};
inline constexpr Stamp currentPlayerPrefsTutee{"currentPlayerPrefsTutee", false};
inline constexpr Stamp currentPageNodePlayerPrefsTutee{"currentPageNodePlayerPrefsTutee", false};

// Whose stamps are meant. The language is no part of any key.
std::string& activeUsername();
std::string& activeLanguage();

// Those of the active user, and the tutee's.
void ClearAll();
void ClearAllTutee();

}  // namespace VostDigital::TavioStudio::ChangeStamps
