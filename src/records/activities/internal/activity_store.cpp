/*
 * Holds one owner's attempts, keeps them in a file and looks them up by node and number.
 * AddAttempt and AddActivityItemAnswer both end in SaveChangeTo, which marks the attempt as
 * unsent, counts the change and writes the file.
 */
#include "records/activities/internal/activity_store.h"

#include <algorithm>

#include "records/activities/internal/activity_tree.h"
#include "server/response_cache.h"
#include "state/folder_layout.h"

namespace VostDigital::TavioStudio {

// A learner's own attempts and a tutee's go through separate stamps and response slots, so that
// neither takes the place of the other.
StoreSlots<ActivityCollection> ActivityRules::SlotsOf(const StoreOwner& owner) {
  if (!owner.isTutee) {
    return {ChangeStamps::currentActivity, ResponseCache::getActivitiesResponse,
            ResponseCache::postActivityResponse};
  }
  return {ChangeStamps::currentActivityTutee, ResponseCache::getActivitiesTuteeResponse,
          ResponseCache::postActivityTuteeResponse};
}

ActivityStore::ActivityStore(StoreOwner owner)
    : StoreInternal(std::move(owner)),
      attempts_(this->owner(), FolderLayout::FileNamePlayerActivities,
                ActivityRules::SlotsOf(this->owner()).stamp) {}

bool ActivityStore::isInUse() const {
  // For a tutee's store a sign-in is not enough: the tutee chosen now must still be this owner.
  return owner().isSignedIn() && (!owner().isTutee || owner() == StoreOwner::Tutee());
}

bool ActivityStore::Deserialize() {
  if (!attempts_.file().Load()) return false;
  attempts_.file().data().SettleKinds();
  return true;
}

bool ActivityStore::SetActivityCollection(const std::shared_ptr<ActivityCollection>& fetched,
                                          bool serialize) {
  if (!fetched) return false;
  fetched->SettleKinds();
  return attempts_.Install(*fetched, serialize);
}

auto ActivityStore::GetActivity(std::uint64_t nodeId) const -> std::vector<Attempt> {
  std::vector<Attempt> found;
  std::ranges::copy_if(attempts_.items(), std::back_inserter(found),
                       [nodeId](const Attempt& attempt) { return attempt->pageNode.id == nodeId; });
  std::ranges::stable_sort(found, {}, &ActivityAnswer::attempt);
  return found;
}

auto ActivityStore::GetActivityAttempt(std::uint64_t nodeId, std::int64_t attempt) const
    -> Attempt {
  for (const Attempt& held : attempts_.items()) {
    if (held->pageNode.id == nodeId && held->attempt == attempt) return held;
  }
  return nullptr;
}

auto ActivityStore::NthLatest(std::uint64_t nodeId, std::size_t rank) const -> Attempt {
  std::vector<Attempt> found = GetActivity(nodeId);
  // Highest number first: with attempts 1, 2 and 3, rank 0 is 3 and rank 1 is 2. A rank past the
  // end gives null. Both sorts are stable, so of two attempts with the same number the earlier in
  // the collection comes first.
  std::ranges::stable_sort(found, std::greater(), &ActivityAnswer::attempt);
  return rank < found.size() ? found[rank] : nullptr;
}

std::int32_t ActivityStore::CountActivitiesInTree(std::uint64_t nodeId,
                                                  ActivityStatus status) const {
  return CountActivities(nodeId, [this, status](std::uint64_t activityId) {
    // Only the latest attempt decides, and an activity without attempts counts under no status.
    const Attempt latest = GetLastAttemptActivity(activityId);
    return latest && latest->status == status;
  });
}

void ActivityStore::AddActivityItemAnswer(std::uint64_t nodeId,
                                          std::shared_ptr<ActivityItemAnswer> answer) {
  const Attempt attempt = GetLastAttemptActivity(nodeId);
  if (!attempt || !answer) return;
  auto& answers = attempt->activityItemAnswers;
  // A second answer to the same page takes the place of the first, so GradeAttempt does not add up
  // both.
  if (const auto earlier = attempt->FindItemAnswer(answer->pageData.id)) {
    Log::Warning(
        "Will replace activity item answer because an item with the same page id already exists "
        "for the current attempt.");
    *std::ranges::find(answers, earlier) = std::move(answer);
  } else {
    answers.push_back(std::move(answer));
  }
  SaveChangeTo(*attempt);
}

bool ActivityStore::KnowsAllAttempts() {
  if (LocalCopy::IsKept() && !attempts_.file().isRead()) Deserialize();
  return (!LocalCopy::IsKept() || attempts_.file().isRead()) && attempts_.isWholeCopy();
}

void ActivityStore::AddAttempt(const Attempt& attempt) {
  attempts_.items().push_back(attempt);
  SaveChangeTo(*attempt);
}

void ActivityStore::SaveChangeTo(ActivityAnswer& attempt) {
  attempt.dirty = true;
  // ActivitySync compares this count before and after a post to learn whether something changed
  // meanwhile and has to be sent too.
  ++changeCount_;
  Serialize();
}

}  // namespace VostDigital::TavioStudio
