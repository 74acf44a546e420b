/*
 * Works out which files of a node's branch are missing, raises one of three state events, and runs
 * downloads and deletions as routines. Evaluate and both routines end in RefreshNodeState, unless
 * the object is gone or, after a download, shows another node. The routines run on the app
 * controller and hold the behaviour by a Ref, which they test after waiting. The node id is parsed
 * from the text at each use, so it follows a changed link.
 */
#include "pages/links/template_download_link_behaviour.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_set>

#include "app/app_controller.h"
#include "engine/reflection/reflect.h"

namespace VostDigital::TavioStudio {
namespace {

struct MissingFiles {
  double megabytes = 0;
  bool isUpdate = false;
};

bool WasDownloaded(const AppController& app, std::uint64_t nodeId) {
  // Without a collection, no page counts as downloaded.
  if (!app.downloadFinishedCollection) return false;
  const auto& records = app.downloadFinishedCollection->collection;
  return std::ranges::find(records, nodeId, &DownloadFinishedData::pageNodeId) != records.end();
}

std::optional<MissingFiles> FindMissingFiles(const AppController& app, std::uint64_t nodeId) {
  using enum AppController::ContentDownloadMode;
  // No value means ready: in these two modes the files are not looked at.
  if (app.contentDownloadMode == Live || app.contentDownloadMode == PreCachedOffline ||
      !app.NodeHasUpdates(nodeId)) {
    return std::nullopt;
  }

  // The point's own page may have come with the branch above it, so its record proves nothing.
  const DownloadPointData* point = app.GetDownloadPointData(nodeId, false);
  const std::uint64_t pointId = point ? point->pageNodeId() : 0;
  MissingFiles missing;
  std::unordered_set<std::string> counted;
  for (const auto& [page, contents] :
       app.GetPageNodeDownloadContents(nodeId, false, false, false)) {
    const std::uint64_t id = page->pageNode->id;
    // One earlier download of another page in the branch is enough to make this an update rather
    // than a first installation.
    missing.isUpdate = missing.isUpdate || (id != pointId && WasDownloaded(app, id));
    for (const PageContentData& content : contents) {
      // A file that several pages share counts once: 3 MB used on two pages adds 3, not 6.
      if (!counted.insert(content.value).second) continue;
      missing.megabytes += static_cast<double>(content.size) * AppController::ByteToMegabyte;
    }
  }
  // A node whose updates bring no files is still ready.
  return counted.empty() ? std::nullopt : std::optional(missing);
}

}  // namespace

REFLECT(TemplateDownloadLinkBehaviour) {
  REFLECT_PROPERTY(downloadLink, setDownloadLink);
  REFLECT_FIELD(OnNodeReady);
  REFLECT_FIELD(OnNodeHasUpdates);
  REFLECT_FIELD(OnNodeNotInstalled);
  REFLECT_FIELD(OnDownloadUpdated);
  REFLECT_FIELD(OnDownloadFinished);
  REFLECT_OPERATION(RefreshNodeState);
  REFLECT_OPERATION(StartDownload);
  REFLECT_OPERATION(StartDownloadWithoutConfirmation);
  REFLECT_OPERATION(DeleteDownloadedData);
  REFLECT_OPERATION(DeleteDownloadedDataWithoutConfirmation);
  REFLECT_OPERATION(OpenLink);
}

std::uint64_t TemplateDownloadLinkBehaviour::nodeId() const {
  return ParseInteger<std::uint64_t>(boundText()).value_or(0);
}

void TemplateDownloadLinkBehaviour::Evaluate() {
  // Parsed here only for the logged error; the refresh reads the id again and takes 0 if there is
  // none.
  ParseBoundId<std::uint64_t>(boundText(), "node id from download link", *this);
  RefreshNodeState();
}

void TemplateDownloadLinkBehaviour::RefreshNodeState() {
  const AppController* app = AppController::instance();
  if (!app) return;
  if (const auto missing = FindMissingFiles(*app, nodeId())) {
    (missing->isUpdate ? OnNodeHasUpdates : OnNodeNotInstalled).Invoke(missing->megabytes);
  } else {
    OnNodeReady.Invoke();
  }
}

void TemplateDownloadLinkBehaviour::OpenLink() {
  if (AppController* app = AppController::instance()) app->OpenLink(nodeId(), {});
}

void TemplateDownloadLinkBehaviour::Run(Job job, bool prompt) {
  if (AppController* app = AppController::instance()) app->StartRoutine(job(this, prompt));
}

Routine TemplateDownloadLinkBehaviour::Download(Ref<TemplateDownloadLinkBehaviour> link,
                                                bool prompt) {
  AppController& app = AppController::Current();
  const std::uint64_t nodeId = link->nodeId();
  // Its page may be left meanwhile, or its row be recycled for another node.
  const auto isShown = [link, nodeId] { return link && link->nodeId() == nodeId; };
  const ListenerId relay = app.OnDownloadProgressUpdated.AddListener(link, [=](double progress) {
    if (isShown()) link->OnDownloadUpdated.Invoke(static_cast<float>(progress));
  });

  app.ShowLoadingOverlay(false);
  // Shared with the callback, so the flag lives as long as either of them holds it.
  const auto declined = std::make_shared<bool>(false);
  co_await app.DownloadPageNode(nodeId, prompt, [declined] { *declined = true; });
  if (!*declined) co_await WaitForEndOfFrame();
  // Undone before the early return below, so that the overlay and the listener go even if the page
  // was left.
  app.HideLoadingOverlay();
  app.OnDownloadProgressUpdated.RemoveListener(relay);

  if (!isShown()) co_return;
  // Given up half way, it tells what is still missing.
  if (!*declined) link->OnDownloadFinished.Invoke();
  link->RefreshNodeState();
}

Routine TemplateDownloadLinkBehaviour::Delete(Ref<TemplateDownloadLinkBehaviour> link,
                                              bool prompt) {
  AppController& app = AppController::Current();
  app.ShowLoadingOverlay(false);
  co_await app.DeleteDownloadedBinaryData(link->nodeId(), prompt);
  app.HideLoadingOverlay();
  // A row recycled meanwhile needs no check of its node, since the refresh reads the id it has
  // now.
  if (link) link->RefreshNodeState();
}

}  // namespace VostDigital::TavioStudio
