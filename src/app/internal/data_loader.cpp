/*
 * Runs the loading sequence: it sends what is unsent, syncs the collections and texts, and then
 * either downloads the first branches or hands over a list of downloads to choose from. Start
 * begins the routine and stops the one before it. The routine leaves its download in a shared
 * LoaderRun, where DownloadOfBranch looks it up for pages that open meanwhile. AppController
 * carries the rest of the state, above all isUpdateSnoozed, which LoadCollections resets and the
 * later steps obey.
 */
#include "app/internal/data_loader.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_controller.h"
#include "app/internal/collection_tables.h"
#include "app/internal/download_contents.h"
#include "app/internal/file_attempt.h"
#include "app/internal/finished_list.h"
#include "app/internal/news_feeds.h"
#include "app/internal/sign_in_details.h"
#include "app/internal/unsent_data.h"
#include "app/internal/update_snooze.h"
#include "engine/core/runtime.h"
#include "records/activities/activity_manager.h"
#include "state/local_copy.h"

namespace VostDigital::TavioStudio::DataLoader {
namespace {

using Mode = AppState::ContentDownloadMode;
using UpdateMode = AppState::ContentUpdateMode;
using DownloadChoices = std::vector<AppState::DownloadData>;

// One record serves all runs. Start replaces only the routine, so the download fields keep
// describing the last download until DownloadFirstBranches overwrites them.
struct LoaderRun {
  RoutineHandle routine;
  // Its download of the first branches, which may outlive it, the nodes that it was given, and
  // the app and language whose pages those are.
  RoutineHandle download;
  // The learner gave up on the files that it left out.
  bool isDownloadGivenUp = false;
  std::vector<std::uint64_t> downloadNodeIds;
  std::string downloadAppId, downloadLanguageCode;
};

// Reads into a throwaway object, so the texts in use stay as they are. An unreadable file counts
// as none.
bool HasTextsFile(const AppState& app) {
  return TryFiles([&app] {
    I18n texts;
    return LocalCopy::ReadInto(
        AppState::GetLanguageFilePath(app.appFolder(), app.currentLanguageCode,
                                      AppState::FileNameI18n),
        texts);
  });
}

// Any difference counts, not just a higher version, and so does not knowing either side.
bool AreTextsOutdated(const AppState& app) {
  return !app.currentI18n || !app.appData ||
         app.currentI18n->lastVersion != app.appData->lastVersionI18N;
}

std::shared_ptr<QueryBase> TextsQuery(const AppState& app) {
  const auto& slot = ResponseCache::getI18nResponse;
  return app.contentDownloadMode == Mode::PreCachedOffline
             ? MakeQuery(slot, RuntimeServerManager::GetI18nFromInternal, app.appId,
                         app.currentLanguageCode)
             : MakeQuery(slot, RuntimeServerManager::GetI18nFromServer, app.currentLanguageCode);
}

// Only an app that has pages to go on with can put its update off.
Routine OfferToPostpone(StampedCollection* content) {
  AppController& app = AppController::Current();
  const bool isSnoozed = UpdateSnooze::IsRunning();
  const bool mayAsk = app.promptBeforeGettingPagesJson && content->isWanted();
  // The load comes last, so the pages are read early only if there is something to postpone.
  // Without sound pages even a running snooze is passed over, and the update goes ahead.
  if (!(isSnoozed || mayAsk) || !content->copies.front().Load()) co_return;

  app.isUpdateSnoozed = isSnoozed;
  if (isSnoozed) co_return;
  co_await UpdateSnooze::Offer(AppState::GetI18n("app.update.available"),
                               AppState::GetI18n("app.update.later.missing.contents"),
                               AppState::GetI18n("app.update.now"));
}

Routine LoadCollections() {
  AppController& app = AppController::Current();
  ChangeStamps::activeUsername() = app.currentUsername;
  ChangeStamps::activeLanguage() = app.currentLanguageCode;
  CollectionSync sync = CollectionTables::OfPlayer();
  // Live never asks, so no stamps are known and everything that can be fetched is wanted.
  if (app.contentDownloadMode != Mode::Live) co_await sync.AskForStamps();
  sync.WantUnlessCurrent();

  // Clears what an earlier run has left, since only Default mode goes on to the offer.
  app.isUpdateSnoozed = false;
  if (app.contentDownloadMode == Mode::Default) {
    co_await OfferToPostpone(&sync[ChangeStamps::currentContent]);
  }
  // Replaces the choice made above. It has to happen before Fetch, which goes by the flags.
  if (app.isUpdateSnoozed) sync.WantOnlyMissing();

  const std::shared_ptr<QueryBase> texts = TextsQuery(app);
  // A snooze holds back newer texts but not absent ones, without which the app would have none to
  // show.
  const bool wantsTexts = (AreTextsOutdated(app) && !app.isUpdateSnoozed) || !HasTextsFile(app);
  // Sent before Fetch, so the texts travel alongside the collections and not after them.
  const RoutineHandle textsRequest = wantsTexts ? texts->Send() : RoutineHandle();
  co_await sync.Fetch();
  co_await textsRequest;

  sync.Apply();
  app.SetCurrentI18n(app.currentLanguageCode);
}

DownloadChoices ListDownloadChoices(const AppController& app) {
  DownloadChoices choices;
  if (!app.downloadPointsCollection()) return choices;
  const FinishedList finished;
  for (const DownloadPointData& point : app.downloadPointsCollection()->collection) {
    if (!app.IsNodeAllowed(point.pageNode)) continue;
    AppState::DownloadData choice{.pageData = app.FindPageByNode(point.pageNode)};
    if (!choice.pageData) {
      Log::Error("Could not find page with node id {}", point.pageNode);
      continue;
    }
    choice.label = choice.pageData->pageNode->name;
    // Node 42 without a name is shown as "Node 00042".
    if (choice.label.empty()) choice.label = fmt::format("Node {:05}", point.pageNode);
    // The point's own node does not count. For point 5 with nodes 5, 6 and 7, a finished 5 alone
    // leaves it a new download, while a finished 6 makes it an update.
    choice.isUpdate = std::ranges::any_of(point.downloadNodeIds(), [&](std::uint64_t id) {
      return id != point.pageNode && finished.Contains(id);
    });
    // Flattening first means that a file which several pages share is counted once in the size.
    choice.contents = DownloadContents::Flatten(
        app.GetPageNodeDownloadContents(point.pageNode, false, false, false));
    choice.size = DownloadContents::SizeOf(choice.contents);
    choices.push_back(std::move(choice));
  }
  return choices;
}

// None when there is nothing to choose, or the learner puts it off.
Task<DownloadChoices> OfferDownloads() {
  const AppController& app = AppController::Current();
  DownloadChoices choices = ListDownloadChoices(app);
  bool hasFiles = false, hasUpdates = false, isRootAnUpdate = false;
  for (const AppState::DownloadData& choice : choices) {
    hasFiles |= !choice.contents.empty();
    hasUpdates |= choice.isUpdate && !choice.contents.empty();
    isRootAnUpdate |=
        choice.isUpdate && choice.pageData->pageNode->id == app.pageCollection()->rootPageNodeId;
  }
  // Choices without any files are dropped as a whole, and the caller then goes on to the first
  // branches.
  if (!hasFiles) co_return {};

  // The update wording needs an update that has files. If the root is an update with nothing to
  // fetch and only a new branch has files, the learner is offered a download instead.
  if (isRootAnUpdate && !app.hasAlreadyAskedForUpdate) {
    co_await (hasUpdates
                  ? UpdateSnooze::Offer(AppState::GetI18n("app.update.available"),
                                        AppState::GetI18n("app.updateLater.missing.contents"),
                                        AppState::GetI18n("app.update.now"))
                  : UpdateSnooze::Offer(AppState::GetI18n("app.download.available"),
                                        AppState::GetI18n("app.download.later.in.navigation"),
                                        AppState::GetI18n("app.download.now")));
  }
  if (app.isUpdateSnoozed) choices.clear();
  co_return choices;
}

RoutineHandle DownloadFirstBranches(AppController& app) {
  std::vector<std::uint64_t> nodeIds{app.pageCollection()->rootPageNodeId};
  if (app.contentUpdateMode == UpdateMode::AllVisited) {
    // The list is declared in the loop's head so that it lives as long as the records that are
    // being walked.
    for (const FinishedList finished; const DownloadFinishedData& record : finished.records()) {
      nodeIds.push_back(record.pageNodeId);
    }
  }
  LoaderRun& run = Service<LoaderRun>();
  // Copied before the ids are moved into the call below, since DownloadOfBranch needs them while
  // the download runs.
  run.downloadNodeIds = nodeIds;
  run.downloadAppId = app.appId;
  run.downloadLanguageCode = app.currentLanguageCode;
  run.isDownloadGivenUp = false;
  // The callback refers to the shared record, not to this routine, which may end before the
  // download does.
  run.download =
      app.DownloadPageNodes(std::move(nodeIds), false, [&run] { run.isDownloadGivenUp = true; });
  return run.download;
}

// The pages would open without their files.
void StopWithoutFirstBranches(AppController& app) {
  app.ShowFallback({AppState::GetI18n("app.missing.page.contents"), AppState::GetI18n("app.retry"),
                    true, [&app] { app.ProceedAfterSelectLanguage(); }});
}

Routine InitDataLoaderCoroutine() {
  AppController& app = AppController::Current();
  RuntimeServerManager::ResetAllResponses();
  NewsFeeds::Start();
  SignInDetails::Start();
  FinishedList::Load();
  // Posting comes before the collections are fetched, so that the server's answers can already
  // include what the device has just sent.
  co_await UnsentData::PostInsistently();
  co_await LoadCollections();
  // The steps below use the root node of the pages, so without pages the run has to end here.
  if (!app.pageCollection()) co_return app.NotifyDataLoadFinished();

  DownloadChoices choices;
  if (app.contentDownloadMode == Mode::Default || app.contentDownloadMode == Mode::CachedOnline) {
    co_await app.CheckDownloadedContents();
    if (app.contentUpdateMode == UpdateMode::SelectionWindow && !app.isUpdateSnoozed) {
      choices = co_await OfferDownloads();
    }
    // Empty covers several cases: no selection window in this mode, a snoozed update, or no files
    // to choose.
    if (choices.empty()) {
      co_await DownloadFirstBranches(app);
      if (Service<LoaderRun>().isDownloadGivenUp) co_return StopWithoutFirstBranches(app);
    }
  }

  ActivityManager::InitializeScheduleFinishActivity();
  if (choices.empty()) {
    app.NotifyDataLoadFinished();
  } else {
    app.OnWaitingForDownloadList.Invoke(choices);
  }
}

}  // namespace

RoutineHandle Start() {
  // A reference, so that the new handle replaces the old one in the shared record.
  RoutineHandle& run = Service<LoaderRun>().routine;
  run.Stop();
  run = AppController::Current().StartRoutine(InitDataLoaderCoroutine());
  return run;
}

RoutineHandle DownloadOfBranch(std::uint64_t nodeId) {
  const LoaderRun& run = Service<LoaderRun>();
  const AppController& app = AppController::Current();
  // A later run, for another language say, may not have reached its own download yet.
  if (!run.download.isRunning() || run.downloadAppId != app.appId ||
      run.downloadLanguageCode != app.currentLanguageCode) {
    return {};
  }
  // Without a point of its own a node lies in the whole app, as does the root without one.
  const DownloadPointData* point = app.GetDownloadPointData(nodeId, false);
  // Compares the points, not the node ids. If nodes 8 and 9 share a point and 8 was fetched, a
  // page of 9 waits as well. Two nodes without a point also match, as both stand for the whole
  // app.
  const bool isFetched = std::ranges::any_of(run.downloadNodeIds, [&](std::uint64_t fetched) {
    return app.GetDownloadPointData(fetched, false) == point;
  });
  return isFetched ? run.download : RoutineHandle();
}

}  // namespace VostDigital::TavioStudio::DataLoader
