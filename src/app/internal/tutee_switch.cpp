/*
 * Changes the selected tutee in a fixed order: post the former tutee's work, drop what is
 * confirmed, store the new name, then fetch the new records. All switches share
 * currentTuteeUsername, its settings entry and the tutee stores, so Start makes each one wait for
 * the one before.
 */
#include "app/internal/tutee_switch.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/internal/behind_overlay.h"
#include "app/internal/collection_tables.h"
#include "app/internal/file_attempt.h"
#include "app/internal/unsent_data.h"
#include "device/settings.h"
#include "engine/core/runtime.h"
#include "foundation/text/strings.h"
#include "prefs/tavio_player_prefs.h"
#include "records/activities/activity_manager.h"
#include "state/node_list_files.h"

namespace VostDigital::TavioStudio::TuteeSwitch {
namespace {

struct LastSwitch {
  RoutineHandle routine;
};

void ForgetSelectedTutee() {
  AppState& app = AppState::Current();
  ChangeStamps::ClearAllTutee();
  UnsentData::DeleteConfirmedOfTutee();
  app.nodesNotAllowedTuteeCollection = nullptr;
  TryFiles(NodesNotAllowedTuteeFile::DeleteAll);

  const std::array filesOfWork{ActivityManagerTutee::activitiesTuteeFilePath(),
                               TavioPlayerPrefsTutee::playerPrefsTuteeDataFilePath(),
                               TavioPlayerPrefsTuteeByNode::playerPrefsTuteeByNodeDataFilePath()};
  // A work file that is still there after the confirmed items were dropped holds unsent work, so
  // the folder is deleted only when all three are gone.
  if (std::ranges::none_of(filesOfWork, IOUtils::FileExists)) {
    TryFiles([&app] { IOUtils::DeleteDirectory(app.tuteeFolder(), true); });
  }
}

Routine InitTuteeDataLoaderCoroutine(std::string username, RoutineHandle earlier) {
  if (earlier.isRunning()) co_await earlier;
  AppState& app = AppState::Current();
  const std::string key = ControllerSettingsKey("currentTuteeUsername");

  // Read from the settings, so a tutee selected before a restart is also posted and dropped. With
  // "Ana" stored and "ana" asked for, isAnother is false: the records stay and only the spelling
  // is updated.
  app.currentTuteeUsername = Service<Settings>().GetString(key);
  const bool isAnother = ToLowerInvariant(username) != ToLowerInvariant(app.currentTuteeUsername);
  if (!app.currentTuteeUsername.empty()) {
    co_await UnsentData::PostTutee();
    if (isAnother) ForgetSelectedTutee();
  }

  app.currentTuteeUsername = username;
  Service<Settings>().SetString(key, username);
  if (username.empty()) co_return;
  // Posts what stayed on the device from this tutee's earlier selection. For an unchanged tutee
  // the post above has done it.
  if (isAnother) co_await UnsentData::PostTutee();

  CollectionSync sync = CollectionTables::OfTutee();
  co_await sync.AskForStamps();
  sync.WantUnlessCurrent();
  co_await sync.Fetch();
  sync.Apply();
  ActivityManagerTutee::InitializeScheduleFinishActivity();
}

Routine SwitchTo(std::string username) { co_await Start(std::move(username)); }

}  // namespace

RoutineHandle Start(std::string tuteeUsername) {
  RoutineHandle& last = Service<LastSwitch>().routine;
  // The old handle is copied into the new routine before the assignment replaces it, so the
  // routine waits for its predecessor and not for itself.
  last = AppState::Current().StartRoutine(
      InitTuteeDataLoaderCoroutine(std::move(tuteeUsername), last));
  return last;
}

Routine BehindOverlay(std::string tuteeUsername, std::function<void()> done) {
  co_await BehindLoadingOverlay(SwitchTo(std::move(tuteeUsername)));
  if (done) done();
}

}  // namespace VostDigital::TavioStudio::TuteeSwitch
