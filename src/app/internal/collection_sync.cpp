/*
 * Marks which local copies to fetch, sends their requests, and then installs the answers or falls
 * back on the files. The choosing methods only set a flag on each copy, which Fetch and Apply read
 * later, so the order is choose, Fetch, Apply. AskForStamps has to finish before the choice if the
 * server's stamps are to count in it. A copy remembers the result of its load, so a check for a
 * missing file and a later Apply share one read.
 */
#include "app/internal/collection_sync.h"

#include <algorithm>

#include "app/internal/file_attempt.h"

namespace VostDigital::TavioStudio {
namespace {

void WantAllOf(StampedCollection& collection) {
  for (SyncedCopy& copy : collection.copies) copy.isWanted = !copy.queries.empty();
}

}  // namespace

bool SyncedCopy::Load() {
  // A failed load is remembered as well, so a damaged file is not tried again.
  if (!loaded_) loaded_ = TryFiles(load_);
  return *loaded_;
}

bool SyncedCopy::Apply() {
  // One unanswered query is enough to fall back on the file, so half a set of answers is never
  // installed.
  if (isWanted && std::ranges::all_of(queries, &QueryBase::isAnswered)) {
    if (std::ranges::none_of(queries, &QueryBase::isBlank)) return TryFiles(install_);
    // A blank answer may be a mishap on the way. It replaces nothing and earns no stamp.
    if (!Load()) TryFiles(install_);
  } else if (!Load() && !subject_.empty()) {
    Log::Write(LogLevel::Warning, fmt::format("Could not deserialize {} from disk.", subject_),
               AppState::instance());
  }
  return false;
}

bool StampedCollection::isWanted() const {
  return std::ranges::any_of(copies, &SyncedCopy::isWanted);
}

CollectionSync::CollectionSync(StoreOwner owner, std::vector<StampedCollection> collections)
    : owner_(std::move(owner)), collections_(std::move(collections)) {}

StampedCollection& CollectionSync::operator[](const ChangeStamps::Stamp& stamp) {
  return *std::ranges::find_if(collections_, [&stamp](const StampedCollection& collection) {
    return collection.stamp.name == stamp.name;
  });
}

Routine CollectionSync::AskForStamps() {
  Query stamps(
      owner_.isTutee ? ResponseCache::appStatsTuteeResponse : ResponseCache::appStatsResponse,
      RuntimeServerManager::GetAppStats, owner_.appId, AppState::Current().currentLanguageCode,
      owner_.username, owner_.tutorUsername);
  co_await stamps.Send();
  if (!stamps.isBlank()) stamps_ = stamps.answer();
}

void CollectionSync::WantOutdated() {
  for (StampedCollection& collection : collections_) {
    const bool hasChanged =
        stamps_ && *stamps_.*collection.serverStamp != owner_.GetStamp(collection.stamp);
    if (hasChanged || std::ranges::any_of(collection.copies, &SyncedCopy::IsMissing)) {
      // The copies share one stamp, so a single missing one has the whole collection fetched
      // again.
      WantAllOf(collection);
    }
  }
}

void CollectionSync::WantUnlessCurrent() {
  if (stamps_) return WantOutdated();
  std::ranges::for_each(collections_, WantAllOf);
}

void CollectionSync::WantOnlyMissing() {
  for (StampedCollection& collection : collections_) {
    // After a sign-out such a file holds the unsent items alone.
    if (collection.isPersonal && owner_.GetStamp(collection.stamp).empty()) continue;
    // This also clears flags that an earlier choice has set.
    for (SyncedCopy& copy : collection.copies) copy.isWanted = copy.IsMissing();
  }
}

Routine CollectionSync::Fetch() {
  std::vector<RoutineHandle> requests;
  for (const StampedCollection& collection : collections_) {
    for (const SyncedCopy& copy : collection.copies) {
      if (!copy.isWanted) continue;
      for (const auto& query : copy.queries) requests.push_back(query->Send());
    }
  }
  for (const RoutineHandle& request : requests) co_await request;
}

void CollectionSync::Apply() {
  for (StampedCollection& collection : collections_) {
    bool isSaved = collection.isWanted();
    // Apply stands on the left so that it runs for copies without queries and after an earlier
    // failure. If the first copy fails and the second succeeds, the second is still installed, but
    // no stamp is stored.
    for (SyncedCopy& copy : collection.copies) isSaved &= copy.Apply() || copy.queries.empty();
    if (isSaved) owner_.SetStamp(collection.stamp, stamps_ ? *stamps_.*collection.serverStamp : "");
  }
}

}  // namespace VostDigital::TavioStudio
