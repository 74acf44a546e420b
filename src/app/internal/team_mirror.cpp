/*
 * Goes through the members in the current team's saved file one at a time, fetching a missing
 * picture beside the member's records and notifications. Run lets one pass work at a time by means
 * of AppState's isLoadingTeamData. The signed-in player can change during any wait, so MayMirror
 * is asked again after a fetch and before its result is stored.
 */
#include "app/internal/team_mirror.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/internal/collection_tables.h"
#include "app/internal/file_attempt.h"
#include "foundation/model/notifications.h"
#include "foundation/text/strings.h"
#include "records/notifications/notification_manager.h"
#include "state/local_copy.h"

namespace VostDigital::TavioStudio::TeamMirror {
namespace {

// Gives an empty handle when there is no hash or the file already exists, so a picture on the
// device is not downloaded again. A failed download is logged and leaves no file, so a later run
// tries again.
RoutineHandle FetchMemberPicture(const std::string& hash) {
  const std::string path = FolderLayout::GetFileServerPersistentDataPath(hash, {});
  if (hash.empty() || IOUtils::FileExists(path)) return {};
  return RuntimeServerManager::DownloadFileFromServer(
      AppState::Current(), hash, {},
      [path](const std::string& error, const HttpTransfer& transfer) {
        if (!error.empty()) return Log::Error("{}", error);
        TryFiles([&] {
          FolderLayout::PrepareStoreFolder(path);
          IOUtils::WriteFile(path, transfer.response().body);
        });
      });
}

// The signed-in player's files belong to the stores. A member may sign in at any moment of a run.
bool MayMirror(const StoreOwner& member) {
  // User names are compared without case: "Ana" and "ana" are one player. A change of app also
  // rules the member out.
  const AppState& app = AppState::Current();
  return member.appId == app.appId &&
         ToLowerInvariant(member.username) != ToLowerInvariant(app.currentUsername);
}

// Without copies everything is fetched anyway.
bool AreStampsOfUse(CollectionSync& sync) {
  // The by-node collection does not count here: if its copy is the only one that loads, no stamps
  // are asked for.
  const StampedCollection* byNode = &sync[ChangeStamps::currentPageNodePlayerPrefs];
  return std::ranges::any_of(sync.collections(), [byNode](StampedCollection& collection) {
    return &collection != byNode && collection.copies.front().Load();
  });
}

Routine MirrorNotifications(StoreOwner member) {
  // Holding the shared pointer keeps the language list alive through the waits below, even if
  // AppState takes a new record meanwhile.
  const std::shared_ptr<const AppData> record = AppState::Current().appData;
  if (!record) co_return;
  for (const LanguageData& language : record->langs) {
    Query news(ResponseCache::getNotificationsResponse, RuntimeServerManager::GetNotifications,
               member.appId, language.code, member.username,
               NotificationManager::GetLastNotificationId(member.username, language.code));
    co_await news.Send();
    if (!MayMirror(member)) co_return;
    // A failed or blank answer skips this language only; the loop goes on to the next.
    if (news.isAnswered() && !news.isBlank()) {
      NotificationManager::MirrorNotifications(member.username, language.code, *news.answer());
    }
  }
}

Routine MirrorRecords(StoreOwner member) {
  if (!MayMirror(member)) co_return;
  CollectionSync sync = CollectionTables::OfMember(member.username);
  if (AreStampsOfUse(sync)) co_await sync.AskForStamps();
  sync.WantOutdated();
  // When no collection is outdated the routine ends here, so the notifications are not asked for
  // either.
  if (std::ranges::none_of(sync.collections(), &StampedCollection::isWanted)) co_return;
  co_await sync.Fetch();
  if (!MayMirror(member)) co_return;
  sync.Apply();
  co_await MirrorNotifications(std::move(member));
}

Routine MirrorMembers() {
  const AppState& app = AppState::Current();
  const std::string appId = app.appId;
  const std::string path =
      IOUtils::CombinePaths({AppState::GetTeamsPersistentDataPath(appId, app.currentTeamToken),
                             AppState::FileNameTeamData});
  LoginResponseObject team;
  if (!TryFiles([&] { return LocalCopy::Read(path, team); })) {
    co_return Log::Warning("Could not deserialize team data from disk.");
  }
  for (const TeamPlayer& member : team.team) {
    // A member without a picture gets the team's placeholder, which is on disk after its first
    // successful download. The picture loads while the records do and is awaited last, so the next
    // member starts after both have ended.
    const RoutineHandle picture =
        FetchMemberPicture(member.picture.empty() ? team.notFoundPicture : member.picture);
    co_await MirrorRecords({appId, member.username});
    co_await picture;
  }
}

}  // namespace

Routine Run() {
  AppState& app = AppState::Current();
  co_await WaitWhile([&app] { return app.isLoadingTeamData; });
  // Set directly after the wait, with no other wait between, so that another waiting run finds the
  // flag taken.
  app.isLoadingTeamData = true;
  // As a routine of its own it cannot leave the flag set by failing.
  co_await app.StartRoutine(MirrorMembers());
  app.isLoadingTeamData = false;
}

}  // namespace VostDigital::TavioStudio::TeamMirror
