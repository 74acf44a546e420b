// The controller's operations on the learner's data and on downloads.

#include <utility>

#include "app/app_controller.h"
#include "app/internal/data_loader.h"
#include "app/internal/download_contents.h"
#include "app/internal/downloads.h"
#include "app/internal/evolution.h"
#include "app/internal/team_mirror.h"
#include "app/internal/tutee_switch.h"
#include "app/internal/unsent_data.h"
#include "device/deep_links.h"

namespace VostDigital::TavioStudio {
namespace {

// The link is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait. The controller is a plain pointer and must still exist two
// frames later.
Routine OnDeepLinkActivatedCoroutine(AppController* app, LinkActivation link) {
  co_await WaitForEndOfFrame();
  co_await WaitForEndOfFrame();
  // The query may hold the tokens of an outside sign-in.
  Log::Debug("Received deep link: {}", link.uri.substr(0, link.uri.find_first_of("?#")));
  // One shared object serves as the current activation and later as the previous one, so nothing
  // is copied when the next link arrives.
  const auto activation = std::make_shared<AppController::DeepLinkActivation>(
      AppController::DeepLinkActivation{link.uri, link.rawQuery, link.query});
  // The new activation moves in and the one it displaces becomes the previous. After links A and
  // B, current is B and previous is A; a third link C drops A from both fields.
  app->previousDeepLinkActivation = std::exchange(app->currentDeepLinkActivation, activation);
  // Raised last, so listeners that look at the controller's two fields already find this link in
  // the current one.
  app->OnDeepLinkActivated.Invoke(*activation);
}

}  // namespace

// Returns before the link is handled: the fields and the event change after the routine's waits.
// The activation is copied into the routine, so the caller need not keep it.
RoutineHandle AppController::HandleDeepLink(const LinkActivation& activation) {
  return StartRoutine(OnDeepLinkActivatedCoroutine(this, activation));
}

// DataLoader::Start returns a handle of its own, so there is no StartRoutine here as there is
// around the routines below.
RoutineHandle AppController::InitDataLoader() { return DataLoader::Start(); }

// Only raises the event. It does not check that a load took place, so the caller answers for the
// right moment.
void AppController::NotifyDataLoadFinished() { OnDataLoadFinished.Invoke(); }

RoutineHandle AppController::PostAllDirtyData() { return StartRoutine(UnsentData::PostAll()); }

// Answers at once from the state UnsentData holds, without starting a routine, and so can be asked
// before choosing one of the posting calls.
bool AppController::HasUnsentData() const { return UnsentData::IsAnyUnsent(); }

RoutineHandle AppController::PostAndDeleteAllDirtyData() {
  return StartRoutine(UnsentData::PostAndDelete());
}

RoutineHandle AppController::PostAndRefreshAllDirtyData() {
  return StartRoutine(UnsentData::PostAndRefresh());
}

RoutineHandle AppController::CallPlayerForcePostAndRefreshAllDirtyData() {
  return StartRoutine(UnsentData::RefreshBehindOverlay());
}

// This and the next query read state that UnsentData keeps about the last refresh, not about a
// particular handle. A newer refresh can therefore change the answer for someone still interested
// in an earlier one.
bool AppController::WasLastRefreshAnswered() const { return UnsentData::WasLastRefreshAnswered(); }

bool AppController::IsLastRefreshAwaited() const { return UnsentData::IsLastRefreshAwaited(); }

RoutineHandle AppController::CallPlayerLogout() { return StartRoutine(UnsentData::Logout()); }

// Works in two steps and returns directly: PagesOf gathers the pages for the node, with
// excludeRoot and recursive setting the range, then Select picks among their contents by the last
// flag. It starts no download routine.
auto AppController::GetPageNodeDownloadContents(std::uint64_t nodeId, bool excludeRoot,
                                                bool recursive,
                                                bool fetchExistingFilesInstead) const
    -> std::vector<PageContents> {
  return DownloadContents::Select(DownloadContents::PagesOf(*this, nodeId, excludeRoot, recursive),
                                  fetchExistingFilesInstead);
}

RoutineHandle AppController::CheckDownloadedContents() {
  return StartRoutine(Downloads::CheckFinished());
}

RoutineHandle AppController::DownloadPageNode(std::uint64_t nodeId, bool promptBeforeDownload,
                                              Action canceled) {
  // The braces make a list with one element: node 7 gives {7}, not seven zeros. A single node thus
  // takes the same path as several.
  return DownloadPageNodes({nodeId}, promptBeforeDownload, std::move(canceled));
}

// The list and the callback are taken by value and moved into the routine, so they stay alive
// while it is suspended, whatever the caller does with its own.
RoutineHandle AppController::DownloadPageNodes(std::vector<std::uint64_t> nodeIds,
                                               bool promptBeforeDownload, Action canceled) {
  return StartRoutine(
      Downloads::FetchNodes(std::move(nodeIds), promptBeforeDownload, std::move(canceled)));
}

RoutineHandle AppController::DownloadBinaryContents(std::vector<PageContentData> contents,
                                                    bool promptBeforeDownload, Action canceled) {
  return StartRoutine(
      Downloads::FetchFiles(std::move(contents), promptBeforeDownload, std::move(canceled)));
}

// Takes a bare hash instead of content records, and reports through a callback that receives a
// path. Both callbacks move into the routine.
RoutineHandle AppController::DownloadBinaryContent(
    std::string hash, bool promptBeforeDownload, Action canceled,
    std::function<void(const std::string& path)> done) {
  return StartRoutine(Downloads::FetchToShare(std::move(hash), promptBeforeDownload,
                                              std::move(canceled), std::move(done)));
}

RoutineHandle AppController::DeleteDownloadedBinaryData(std::uint64_t nodeId,
                                                        bool promptBeforeDelete) {
  return StartRoutine(Downloads::DeleteBranch(nodeId, promptBeforeDelete));
}

RoutineHandle AppController::InitTeamDataLoader() { return StartRoutine(TeamMirror::Run()); }

// Accepts null, which clears the last event without a log line.
void AppController::SetLastTeamEventDispatched(std::shared_ptr<TeamEventData> teamEvent) {
  lastTeamEventDispatched = std::move(teamEvent);
  // Tests the member because the parameter has been moved from and is null by now.
  if (lastTeamEventDispatched) {
    Log::Message("Last team event dispatched: {}", lastTeamEventDispatched->id);
  }
}

RoutineHandle AppController::InitTuteeDataLoader(std::string tuteeUsername) {
  return TuteeSwitch::Start(std::move(tuteeUsername));
}

// Differs from InitTuteeDataLoader in that the switch runs through BehindOverlay and takes a
// callback for its end.
RoutineHandle AppController::CallTuteeSync(std::string tuteeUsername, Action done) {
  return StartRoutine(TuteeSwitch::BehindOverlay(std::move(tuteeUsername), std::move(done)));
}

// Uses the node that is current at the time of the call, and leaves the work to the overload that
// takes a node.
float AppController::GetEvolution(bool calculateGrade, bool isForTutee) const {
  return GetEvolution(currentNodeId, calculateGrade, isForTutee);
}

float AppController::GetEvolution(std::uint64_t nodeId, bool calculateGrade,
                                  bool isForTutee) const {
  return Evolution::Of(*this, nodeId, calculateGrade, isForTutee);
}

RoutineHandle AppController::SetTuteesEvolutionDataInNode(Action done) {
  // The id is passed by value, so moving to another node while the routine runs does not redirect
  // where the results are stored.
  return SetTuteesEvolutionDataInNode(currentNodeId, std::move(done));
}

RoutineHandle AppController::SetTuteesEvolutionDataInNode(std::uint64_t nodeId, Action done) {
  return StartRoutine(Evolution::StoreForTutees(nodeId, std::move(done)));
}

}  // namespace VostDigital::TavioStudio
