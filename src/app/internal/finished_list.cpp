/*
 * Reads and changes the finished downloads held by AppState, with an index from node to place.
 * Instances share the collection but each has its own index, so a change through one leaves the
 * index of another outdated.
 */
#include "app/internal/finished_list.h"

#include "app/internal/file_attempt.h"
#include "state/node_list_files.h"

namespace VostDigital::TavioStudio {
namespace {

DownloadFinishedCollection& HeldFinishedList() {
  auto& list = AppState::Current().downloadFinishedCollection;
  if (!list) list = std::make_shared<DownloadFinishedCollection>();
  return *list;
}

}  // namespace

void FinishedList::Load() {
  // Dropped first, so that reading starts from an empty list. A FinishedList made earlier must not
  // be used after this, as it refers to the old collection.
  AppState::Current().downloadFinishedCollection = nullptr;
  TryFiles([] { return DownloadFinishedFile::Deserialize(HeldFinishedList()); });
}

FinishedList::FinishedList() : list_(HeldFinishedList()) { Index(); }

bool FinishedList::IsUpToDate(const PageData& page) const {
  const auto place = places_.find(page.pageNode->id);
  // A missing record counts as version 0.
  return page.version <= (place == places_.end() ? 0 : records()[place->second].pageDataVersion);
}

void FinishedList::Record(const std::vector<const PageData*>& pages) {
  if (pages.empty()) return;
  const std::string now = ExtensionUtils::ToISOString(DateTime::UtcNow());
  for (const PageData* page : pages) {
    // A new node gets the present size as its place, which is the slot that the next line adds.
    const auto [place, isNew] = places_.try_emplace(page->pageNode->id, records().size());
    if (isNew) list_.collection.emplace_back();
    list_.collection[place->second] = {page->pageNode->id, page->version, now};
  }
  Save();
}

void FinishedList::Remove(const std::unordered_set<std::uint64_t>& nodeIds) {
  const auto isMeant = [&](const auto& record) { return nodeIds.contains(record.pageNodeId); };
  if (std::erase_if(list_.collection, isMeant) == 0) return;
  // Erasing moves later records forward, so the places must be rebuilt.
  Index();
  Save();
}

void FinishedList::Index() {
  places_.clear();
  for (std::size_t i = 0; i < records().size(); ++i) {
    places_.try_emplace(records()[i].pageNodeId, i);
  }
}

void FinishedList::Save() const {
  TryFiles([this] { return DownloadFinishedFile::Serialize(list_); });
}

}  // namespace VostDigital::TavioStudio
