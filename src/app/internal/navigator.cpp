/*
 * Opens pages and keeps the back and forward history. The ways to open one meet in OpenCoroutine,
 * which lets a single page load at a time, sees to updates and missing files, makes the page
 * current, loads its scene and fills it. History changes only when the page becomes current, so a
 * refused or failed request leaves it as it was. The result of Open tells that loading was
 * started, not that the page is shown.
 */
#include "app/internal/navigator.h"

#include <algorithm>
#include <utility>

#include "app/internal/data_loader.h"
#include "app/internal/download_contents.h"
#include "device/dialogs.h"
#include "device/system_shell.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scene_manager.h"
#include "records/progress/progress_manager.h"

namespace VostDigital::TavioStudio {
namespace {

// It can come up before any text table has been loaded, hence the defaults.
void OfferToQuit() {
  const auto quit = [] {
    Log::Message("Application will quit by user intervention.");
    Service<SystemShell>().Quit();
  };
  const std::string exit = AppState::GetI18n("app.exit", "Exit");
  Service<Dialogs>().Show(
      {exit,
       AppState::GetI18n("app.exit.application", "Do you want to exit the app?"),
       {exit, quit},
       DialogButton{AppState::GetI18n("app.cancel", "Cancel")}});
}

}  // namespace

bool Navigator::Open(Request request) {
  if (!request.page) {
    Log::Error("PageData is null");
    return false;
  }
  if (const std::uint64_t nodeId = request.page->pageNode->id; !app_.IsNodeAllowed(nodeId)) {
    Log::Message("Page node not allowed: {}.", nodeId);
    Service<Dialogs>().Show(
        {AppState::GetI18n("app.access.denied"),
         AppState::GetI18n(app_.isNodesNotAllowedUnknown() ? "app.access.unknown"
                                                           : "app.access.permission.denied"),
         {"OK"}});
    return false;
  }
  app_.StartRoutine(OpenCoroutine(std::move(request)));
  return true;
}

bool Navigator::OpenPage(std::uint64_t pageId, std::string linkParams, Move move) {
  if (auto page = app_.FindPage(pageId)) return Open({page, std::move(linkParams), move});
  Log::Error("Could not find page with id {}", pageId);
  return false;
}

bool Navigator::OpenNode(std::uint64_t nodeId, std::string linkParams) {
  if (auto page = app_.FindPageByNode(nodeId)) return Open({page, std::move(linkParams)});
  Log::Error("Could not find page with node id {}", nodeId);
  return false;
}

Routine Navigator::OpenFromBundle(std::shared_ptr<SceneBundle> bundle,
                                  std::shared_ptr<PageData> page) {
  const std::string scene = bundle->scenePaths().at(0);
  app_.ShowLoadingOverlay(false);
  co_await app_.LoadSceneAsync(scene);
  co_await OpenCoroutine({std::move(page)});
  // Comes last, since the scene was loaded from the bundle and the page is filled in between.
  bundle->Unload();
}

Routine Navigator::OpenCoroutine(Request request) {
  if (app_.isLoadingPage) {
    Log::Warning("Ignoring request to change page because Corva is currently loading a page.");
    co_return;
  }
  // From here on each way out has to clear the flag. If it stayed set, later requests would be
  // ignored and Go would wait without end.
  app_.isLoadingPage = true;
  app_.ShowLoadingOverlay(true);

  using enum AppState::ContentDownloadMode;
  const std::uint64_t nodeId = request.page->pageNode->id;
  // In these two modes the page opens without a look at updates or missing files.
  if (app_.contentDownloadMode != Live && app_.contentDownloadMode != PreCachedOffline) {
    // Until the data loader's download of this branch ends, its pages look outdated.
    if (const RoutineHandle download = DataLoader::DownloadOfBranch(nodeId)) {
      Log::Message("Waiting for the download of the branch that contains the node {}.", nodeId);
      co_await download;
    }
    // A refused update gives up the request and leaves the present page current.
    if (app_.NodeHasUpdates(nodeId) && !co_await UpdateBranch(nodeId)) {
      app_.isLoadingPage = false;
      co_return app_.HideLoadingOverlay();
    }
    if (LacksFiles(nodeId)) {
      Log::Error("Ignoring request to load page because one or more contents are missing.");
      app_.isLoadingPage = false;
      // The overlay stays up behind the dialog: cancelling hides it, and trying again passes
      // through OpenCoroutine, which deals with it.
      co_return OfferRetry(request);
    }
  }

  MakeCurrent(request);
  // Numbers the pages made current. If this one is 4 and another becomes current while it is being
  // filled, the count is 5 and this routine stops after its wait.
  const std::uint64_t turn = ++shownCount_;
  if (app_.currentTemplateId != 0) co_await LoadTemplate(app_.currentTemplateId);
  // Cleared before the filling, so another page can be asked for while this one is still being
  // filled.
  app_.isLoadingPage = false;
  Log::Guard([nodeId] { ProgressManager::AddProgressNodeItem(nodeId); });
  co_await app_.PopulateTemplate(request.page);
  co_await WaitForEndOfFrame();

  // Another page may have been asked for during the filling. The overlay is then that page's, and
  // once it has taken this one's place, so is the event.
  if (turn != shownCount_) co_return;
  if (!app_.isLoadingPage) app_.HideLoadingOverlay();
  app_.OnLoadPageFinished.Invoke();
}

Task<bool> Navigator::UpdateBranch(std::uint64_t nodeId) {
  Log::Debug("The branch that contains the node {} has one or more updates.", nodeId);
  // Shared with the callback, which therefore stays valid however long the download keeps it.
  const auto refused = std::make_shared<bool>(false);
  co_await app_.DownloadPageNode(nodeId, true, [refused] { *refused = true; });
  co_await WaitForEndOfFrame();
  co_return !*refused;
}

// Looks at the one page only: without download points, its branch is the whole app.
bool Navigator::LacksFiles(std::uint64_t nodeId) const {
  // May be null; then only the page's own files decide.
  const DownloadPointData* point = app_.GetDownloadPointData(nodeId, false);
  // No download would bring the files of a node that its own point leaves out.
  if (point && std::ranges::count(point->downloadNodeIds(), nodeId) == 0) return false;
  const auto page = app_.FindPageByNode(nodeId);
  return page && !std::ranges::all_of(DownloadContents::FilesOf(*page), DownloadContents::IsStored);
}

void Navigator::OfferRetry(const Request& request) {
  // Holds its own copy of the page and the move, because the button is pressed after the routine
  // that owns `request` has ended. With the move kept, a step back that is tried again still
  // counts as one.
  const auto retry = [this, again = Request{.page = request.page, .move = request.move}] {
    app_.StartRoutine(OpenCoroutine(again));
  };
  Service<Dialogs>().Show(
      {AppState::GetI18n("app.missing.contents"),
       AppState::GetI18n("app.missing.page.contents"),
       {AppState::GetI18n("app.retry"), retry},
       DialogButton{AppState::GetI18n("app.cancel"), [this] { app_.HideLoadingOverlay(); }}});
}

void Navigator::MakeCurrent(const Request& request) {
  const PageData& page = *request.page;
  Log::Message("LoadPage: {}", page.id);
  // Must come before the assignments below: it reads the current page as the one being left, and
  // also the discard flag that is cleared at the end.
  RecordInHistory(page.id, request.move);
  app_.currentPageId = page.id;
  app_.currentNodeId = page.pageNode->id;
  app_.currentTemplateId = page.templateData.id;
  app_.currentLinkParams = request.linkParams;
  app_.discardCurrentPageFromHistory = false;
}

void Navigator::RecordInHistory(std::uint64_t pageId, Move move) {
  const auto isOnTop = [](const History& history, std::uint64_t id) {
    return !history.empty() && history.top() == id;
  };
  const std::uint64_t left = app_.currentPageId;
  // A move that is tried again after the history has changed counts as a link.
  if (move != Move::Link && isOnTop(HistoryTowards(move), pageId)) {
    HistoryTowards(move).pop();
    HistoryTowards(move == Move::Back ? Move::Forward : Move::Back).push(left);
  } else if (pageId != left && left != 0 && !isOnTop(app_.pageBackHistory, left)) {
    // The discard flag only keeps the page left out of the back history; the forward history is
    // emptied all the same.
    if (!app_.discardCurrentPageFromHistory) app_.pageBackHistory.push(left);
    app_.pageForwardHistory = {};
  }
}

Navigator::History& Navigator::HistoryTowards(Move move) const {
  return move == Move::Back ? app_.pageBackHistory : app_.pageForwardHistory;
}

Routine Navigator::LoadTemplate(std::uint64_t templateId) {
  if (const auto found = app_.templateIndex.find(templateId); found != app_.templateIndex.end()) {
    // A copy, so the comparison after the wait does not depend on the entry in the index.
    const std::string scene = found->second;
    co_await app_.LoadSceneAsync(scene);
    // Whether loading worked is read from the active scene. An unknown template and a scene that
    // did not become active both end in the dialog.
    if (Service<SceneManager>().activeSceneName() == scene) co_return;
  }
  Service<Dialogs>().Show({AppState::GetI18n("app.missing.template"),
                           AppState::GetI18n("app.template.missing"),
                           {"OK"}});
}

Routine Navigator::Go(Move move) {
  const bool isBack = move == Move::Back;
  // Waits for the load in progress, since OpenCoroutine would ignore the request. With an empty
  // history there is nothing to wait for.
  if (!HistoryTowards(move).empty() && app_.isLoadingPage) {
    Log::Message("Waiting to go {} in history because Corva is currently loading a page.",
                 isBack ? "back" : "forward");
    co_await WaitWhile([this] { return app_.isLoadingPage; });
  }

  // Looked at again, because the page that was loading may have changed the history.
  if (!HistoryTowards(move).empty()) {
    // The top is read but not taken off; RecordInHistory does that once the page becomes current.
    // A request that fails here thus needs nothing restored.
    if (OpenPage(HistoryTowards(move).top(), {}, move)) co_return;
    Log::Warning("{} location request being rolled back because it failed.",
                 isBack ? "Back" : "Forward");
  } else if (isBack) {
    Log::Warning("Back location request being ignored because there is no location to back to.");
    OfferToQuit();
  } else {
    Log::Warning("Forward location request being ignored because there is no location to go to.");
  }
}

void Navigator::GoToRoot() {
  OpenNode(app_.pageCollection() ? app_.pageCollection()->rootPageNodeId : 0, {});
}

void Navigator::GoUp() {
  const auto page = app_.FindPage(app_.currentPageId);
  // Without a current page, or when the parent has no page, nothing is opened.
  if (auto parent = page ? app_.FindPageByNode(page->pageNode->parentId) : nullptr) Open({parent});
}

void Navigator::ForgetHistory() {
  app_.pageBackHistory = app_.pageForwardHistory = {};
  // With 0 as the page left, RecordInHistory puts nothing on the back history at the next link.
  app_.currentPageId = 0;
}

}  // namespace VostDigital::TavioStudio
