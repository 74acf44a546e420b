/*
 * Fetches and deletes the files of pages and keeps the list of finished pages in step with the
 * store. A fetch gathers what is missing, asks through Confirm, and then Transfer runs rounds
 * until the store holds everything or the learner gives up. Success is read from the store, not
 * from what a transfer reports. The finished list is taken anew after a wait, because it may have
 * changed meanwhile.
 */
#include "app/internal/downloads.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <utility>

#include "app/internal/download_contents.h"
#include "app/internal/download_prompts.h"
#include "app/internal/file_set_download.h"
#include "app/internal/finished_list.h"
#include "device/files.h"
#include "engine/core/runtime.h"
#include "foundation/io_utils.h"
#include "prefs/tavio_template_prefs.h"

namespace VostDigital::TavioStudio::Downloads {
namespace {

using DownloadContents::FileList;
using DownloadContents::Selection;

// Only sets the level of the log entry for the total; it has no say in whether the learner is
// asked.
constexpr double kLargeDownloadMegabytes = 4;

// An empty list counts as all stored, so a page that lacks nothing can be recorded as whole.
bool AreAllStored(const FileList& files) {
  return std::ranges::all_of(files, DownloadContents::IsStored);
}

void Announce(const AppController::TemplatePrefsEvent& event, const PageData& page) {
  Log::Guard(
      [&] { event.Invoke({page.pageNode, TavioTemplatePrefs::GetValues(page.pageNode->id)}); });
}

// Also what was made from the file and named after it, such as the folder of an unpacked archive.
void DeleteStoredFile(const PageContentData& file) {
  // Entries are matched by the start of their full path: with the stem a/f1, both a/f1.zip and a
  // folder a/f1 are deleted.
  const std::string stem = FolderLayout::GetFileServerPersistentDataPath(file.value, {});
  const std::string folder = IOUtils::GetDirectoryName(stem);
  Files& files = Service<Files>();
  const auto entries = files.List(folder);
  if (!entries) return Log::Error("{}: {}", file.value, entries.error());
  for (const FolderEntry& entry : *entries) {
    const std::string path = IOUtils::CombinePaths({folder, entry.name});
    if (!path.starts_with(stem)) continue;
    // A failure is logged and the remaining entries are still tried.
    if (const Status deleted = files.Delete(path); !deleted) {
      Log::Error("{}: {}", file.value, deleted.error);
    }
  }
}

// The records of current pages that lack a file.
std::vector<const DownloadFinishedData*> FindIncomplete(const FinishedList& finished) {
  const AppController& app = AppController::Current();
  // The pointers lead into the records of `finished`, so they hold only until that list is
  // changed.
  std::vector<const DownloadFinishedData*> incomplete;
  for (const DownloadFinishedData& record : finished.records()) {
    const auto page = app.FindPageByNode(record.pageNodeId);
    // A record older than its page already counts as outdated, so it needs no reset: record 3 with
    // page 4 is passed over, record 4 with page 4 is checked.
    if (!page || record.pageDataVersion < page->version) continue;
    if (!AreAllStored(DownloadContents::FilesOf(*page))) incomplete.push_back(&record);
  }
  return incomplete;
}

// The files of the pages outside the branch that are recorded as downloaded. Deleting one of them
// would cost a learner a page that they kept for offline use, so they stay.
std::unordered_set<std::string> FilesKeptOutside(const std::unordered_set<std::uint64_t>& branch) {
  const AppController& app = AppController::Current();
  std::unordered_set<std::string> kept;
  // The loop may outlast the temporary FinishedList, because records() refers to the collection
  // that AppState holds.
  for (const DownloadFinishedData& record : FinishedList().records()) {
    if (branch.contains(record.pageNodeId)) continue;
    const auto page = app.FindPageByNode(record.pageNodeId);
    if (!page) continue;
    for (PageContentData& file : DownloadContents::FilesOf(*page))
      kept.insert(std::move(file.value));
  }
  return kept;
}

// False when the learner refuses. Nothing to fetch needs no question.
Task<bool> Confirm(FileList files, bool prompt, Action canceled) {
  // Going on with nothing to fetch lets FetchNodes reach its last step, where pages whose files
  // are already there are recorded at their present version.
  if (files.empty()) {
    if (kDebugBuild) Log::Warning("All contents are already downloaded - apparently.");
    co_return true;
  }
  const double bytes = DownloadContents::SizeOf(files);
  const bool isLarge = bytes * AppController::ByteToMegabyte > kLargeDownloadMegabytes;
  Log::Write(isLarge ? LogLevel::Error : LogLevel::Warning,
             "TOTAL BYTES TO DOWNLOAD ->" + DownloadPrompts::SizeText(bytes));
  // Without a prompt ConfirmDownload is not reached. On a refusal it calls `canceled` itself, so
  // callers must not call it again.
  co_return !prompt || co_await DownloadPrompts::ConfirmDownload(bytes, std::move(canceled));
}

// False when some files did not arrive and the learner gives up on them.
Task<bool> Transfer(FileList files) {
  while (!files.empty()) {
    // Run gets a copy, since the list is needed to see what arrived. If 8 of 10 files did, the
    // learner is asked about 2 and the next round fetches only those.
    co_await FileSetDownload::Run(files);
    std::erase_if(files, DownloadContents::IsStored);
    if (!files.empty() && !co_await DownloadPrompts::OfferRetry(files.size())) co_return false;
  }
  co_return true;
}

}  // namespace

Routine CheckFinished() {
  const AppController& app = AppController::Current();
  FinishedList finished;
  std::unordered_set<std::uint64_t> nodeIds;
  for (const DownloadFinishedData* record : FindIncomplete(finished)) {
    Log::Warning(
        "Page with node id {} and version {} is marked as downloaded on language {} but has one or "
        "more missing contents; this cache will be reset.",
        record->pageNodeId, record->pageDataVersion, app.currentLanguageCode);
    // The ids are collected first, because Remove changes the vector that the record pointers lead
    // into.
    nodeIds.insert(record->pageNodeId);
  }
  finished.Remove(nodeIds);
  co_await WaitForEndOfFrame();
}

Routine FetchFiles(FileList files, bool prompt, Action canceled) {
  // `canceled` is passed as a copy, as it is needed again below. It runs once at most: in Confirm
  // on a refusal, or here when Transfer is given up.
  if (!co_await Confirm(files, prompt, canceled)) co_return;
  if (!co_await Transfer(std::move(files)) && canceled) canceled();
}

Routine FetchNodes(std::vector<std::uint64_t> nodeIds, bool prompt, Action canceled) {
  const AppController& app = AppController::Current();
  Selection missing;
  // Many of the nodes may share a point.
  std::unordered_set<const DownloadPointData*> points;
  for (const std::uint64_t nodeId : nodeIds) {
    // The first node of a point brings in the whole point and the others are skipped. Nodes
    // without a point share the null entry, so they too are handled once.
    if (!points.insert(app.GetDownloadPointData(nodeId, false)).second) continue;
    std::ranges::move(app.GetPageNodeDownloadContents(nodeId, false, false, false),
                      std::back_inserter(missing));
  }

  DownloadContents::Pages outdated;
  // The pages are gathered before the first event, so no listener runs while this FinishedList and
  // its index are in use.
  for (const FinishedList finished; const auto& [page, files] : missing) {
    if (!finished.IsUpToDate(*page)) outdated.push_back(page);
  }
  for (const auto& page : outdated) Announce(app.OnWillDownloadNodeData, *page);

  // A copy from before the waits, to tell afterwards whether the language has changed.
  const std::string languageCode = app.currentLanguageCode;
  FileList files = DownloadContents::Flatten(missing);
  if (!co_await Confirm(files, prompt, canceled)) co_return;
  const bool isWhole = co_await Transfer(std::move(files));
  // Each language has its own pages and its own list.
  if (languageCode == app.currentLanguageCode) {
    std::vector<const PageData*> whole;
    // Pages are judged one by one, even after the learner gave up: if all of A's files arrived and
    // one of B's did not, A is recorded and B is not. `missing` owns the pages, so the plain
    // pointers stay valid.
    for (const auto& [page, files] : missing) {
      if (AreAllStored(files)) whole.push_back(page.get());
    }
    FinishedList().Record(whole);
  }
  if (!isWhole && canceled) canceled();
}

Routine DeleteBranch(std::uint64_t nodeId, bool prompt) {
  const AppController& app = AppController::Current();
  const Selection stored = app.GetPageNodeDownloadContents(nodeId, false, true, true);
  std::unordered_set<std::uint64_t> nodeIds;
  for (const auto& [page, files] : stored) {
    Announce(app.OnWillDeleteNodeData, *page);
    nodeIds.insert(page->pageNode->id);
  }

  FileList files = DownloadContents::Flatten(stored);
  const std::unordered_set<std::string> kept = FilesKeptOutside(nodeIds);
  // Taken out before the question, so the size shown covers only what would really be deleted.
  std::erase_if(files, [&](const PageContentData& file) { return kept.contains(file.value); });
  if (files.empty()) {
    if (kDebugBuild) Log::Warning("There are no contents to delete - apparently.");
  } else if (prompt &&
             !co_await DownloadPrompts::ConfirmDeletion(DownloadContents::SizeOf(files))) {
    co_return;
  }
  std::ranges::for_each(files, DeleteStoredFile);
  // Also reached when there was no file to delete, so the pages of the branch lose their records
  // in that case too. A refusal returns earlier and leaves them.
  FinishedList().Remove(nodeIds);
}

}  // namespace VostDigital::TavioStudio::Downloads
