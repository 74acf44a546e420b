#pragma once

#include "engine/json/fields.h"
#include "foundation/model/stored_date.h"

namespace VostDigital::TavioStudio {

// The server's change stamp of each collection. They are compared as texts, for equality only, with
// those of the local copies in state/change_stamps.h.
struct AppStatsData {
  STORED_DATE(lastContent);
  STORED_DATE(lastAppPrefs);
  STORED_DATE(lastPermission);
  STORED_DATE(lastActivity);
  STORED_DATE(lastProgNodeData);
  STORED_DATE(lastProgPageObj);
  STORED_DATE(lastPlayerPrefs);
  STORED_DATE(lastPageNodePlayerPrefs);
  STORED_DATE(lastPageNodePrefs);
  STORED_DATE(lastTeams);

  JSON_FIELDS(lastContent, lastAppPrefs, lastPermission, lastActivity, lastProgNodeData,
              lastProgPageObj, lastPlayerPrefs, lastPageNodePlayerPrefs, lastPageNodePrefs,
              lastTeams)
};

}  // namespace VostDigital::TavioStudio
