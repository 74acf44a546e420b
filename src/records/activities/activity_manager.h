#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "records/activities/internal/activity_manager_internal.h"

namespace VostDigital::TavioStudio {

// What belongs to no learner.
struct ActivityFacadeBase {
  using Attempt = std::shared_ptr<ActivityAnswer>;
  using ItemAnswer = std::shared_ptr<ActivityItemAnswer>;

  // Null when that page has no answer.
  static ItemAnswer GetActivityItemAnswer(const Attempt& activityAnswer, std::uint64_t pageId) {
    return activityAnswer ? activityAnswer->FindItemAnswer(pageId) : nullptr;
  }
  // Attaches a picture from the gallery, in memory only: add the answer afterwards.
  static void AddImageToActivityItemAnswer(ItemAnswer activityItemAnswer,
                                           std::function<void(bool added)> doneCallback);
};

// The attempts of whoever `CurrentOwner` names. Each change is saved at once; a finish has all
// unsent data posted. docs/stores.md has the rules that all stores share.
template <StoreOwner (*CurrentOwner)()>
class ActivityFacade : public ActivityFacadeBase {
 public:
  // --- The collection.

  static const ActivityCollection& activityCollection() { return engine().activityCollection(); }
  // Puts fetched attempts under the unsent ones; null is ignored. True when they were saved.
  static bool SetActivityCollection(const std::shared_ptr<ActivityCollection>& fetched,
                                    bool serialize) {
    return engine().SetActivityCollection(fetched, serialize);
  }
  static bool Serialize() { return engine().Serialize(); }
  static bool Deserialize() { return engine().Deserialize(); }
  static void DeleteAll(bool triggerUpdate, bool deleteManager) {
    Slot::Delete(&ActivityManagerInternal::DeleteAll, triggerUpdate, deleteManager);
  }
  // The same, except that unsent attempts stay in their owner's file.
  static void DeleteConfirmed(bool triggerUpdate, bool deleteManager) {
    Slot::Delete(&ActivityManagerInternal::DeleteConfirmed, triggerUpdate, deleteManager);
  }

  // By ascending number.
  static std::vector<Attempt> GetActivity(std::uint64_t nodeId) {
    return engine().GetActivity(nodeId);
  }
  // These three give null when there is none.
  static Attempt GetActivityAttempt(std::uint64_t nodeId, std::int32_t attempt) {
    return engine().GetActivityAttempt(nodeId, attempt);
  }
  static Attempt GetLastAttemptActivity(std::uint64_t nodeId) {
    return engine().GetLastAttemptActivity(nodeId);
  }
  static Attempt GetSecondLastAttemptActivity(std::uint64_t nodeId) {
    return engine().GetSecondLastAttemptActivity(nodeId);
  }
  // The activities of the node, or of the one shown, whose latest attempt has that status.
  static std::int32_t CountActivitiesInTree(std::uint64_t nodeId, ActivityStatus status) {
    return engine().CountActivitiesInTree(nodeId, status);
  }
  static std::int32_t CountActivitiesInTree(ActivityStatus status) {
    return CountActivitiesInTree(AppState::Current().currentNodeId, status);
  }

  // --- Running an activity. See ActivityManagerInternal.

  static Attempt currentActivityAnswer() { return engine().run().currentActivityAnswer; }
  static Attempt previousActivityAnswer() { return engine().run().previousActivityAnswer; }
  // The activity that runs or is reviewed, and its item that is open. A tutor's scripts need the
  // tutee's as much as the page filler needs the player's.
  static std::shared_ptr<PageData> currentActivityPageData() {
    return engine().run().currentActivityPageData;
  }
  static std::shared_ptr<PageData> currentActivityItemPageData() {
    return engine().run().currentActivityItemPageData;
  }

  static bool CanStartActivity(std::uint64_t nodeId) { return engine().CanStartActivity(nodeId); }
  static Attempt StartActivity(std::uint64_t nodeId, bool openNext) {
    return engine().StartActivity(nodeId, openNext);
  }
  static Attempt ReviewActivity(std::uint64_t nodeId, bool openNext) {
    return engine().ReviewActivity(nodeId, openNext);
  }
  static void AddActivityItemAnswer(std::uint64_t nodeId, ItemAnswer activityItemAnswer) {
    engine().AddActivityItemAnswer(nodeId, std::move(activityItemAnswer));
  }

  static bool IsCurrentActivityItemTheFirst(std::uint64_t /*nodeId*/) {
    return engine().IsCurrentActivityItemTheFirst();
  }
  static bool IsCurrentActivityItemTheLast(std::uint64_t /*nodeId*/) {
    return engine().IsCurrentActivityItemTheLast();
  }
  static bool Next(std::uint64_t nodeId, bool finishIfLast) {
    return engine().Next(nodeId, finishIfLast);
  }
  static bool Previous(std::uint64_t nodeId) { return engine().Previous(nodeId, true); }

  // Records a visit of each unanswered item, and with `openNext` also an empty answer.
  static void FlunkActivity(std::uint64_t nodeId, bool openNext) {
    engine().FlunkActivity(nodeId, openNext, true);
  }
  static void SetRedoActivity(std::uint64_t nodeId, bool openNext) {
    engine().SetRedoActivity(nodeId, openNext, true, ActivityFinishedStatus::NORMAL);
  }
  static void ResetActivityAttempt(std::uint64_t nodeId) { engine().ResetActivityAttempt(nodeId); }
  static void AbortActivityAttempt(std::uint64_t nodeId) { engine().AbortActivityAttempt(nodeId); }
  // After a data load: has each running attempt finished at its limit.
  static void InitializeScheduleFinishActivity() { engine().InitializeScheduleFinishActivity(); }

  // --- Posting.

  static bool IsDirty() { return engine().IsDirty(); }
  static RoutineHandle PostDirtyActivityItemsDelayed() { return engine().sync.post.Delayed(); }
  // None when nothing is dirty, or a post is under way.
  static RoutineHandle PostDirtyActivityItemsNow() { return engine().sync.post.Now(); }
  // Ends when the post under way has.
  static RoutineHandle WaitForPost() {
    return engine().StartRoutine(engine().sync.post.WaitUntilIdle());
  }

 protected:
  using Slot = EngineSlot<ActivityManagerInternal, CurrentOwner>;

  static ActivityManagerInternal& engine() { return Slot::Current(); }
  static std::string filePath() {
    return CurrentOwner().PathOf(FolderLayout::FileNamePlayerActivities);
  }
};

// The signed-in player's own attempts.
struct ActivityManager : ActivityFacade<StoreOwner::Player> {
  using ActivityStatus = TavioStudio::ActivityStatus;
  using ApprovedStatus = TavioStudio::ApprovedStatus;
  using ActivityFinishedStatus = TavioStudio::ActivityFinishedStatus;
  using ActivityAttemptsRule = TavioStudio::ActivityAttemptsRule;
  using ActivityBehaviour = RunningAttemptBehaviour;
  using ActivityStartBehaviour = TavioStudio::ActivityStartBehaviour;
  using ActivityReviewBehaviour = TavioStudio::ActivityReviewBehaviour;
  using ActivityFinishBehaviour = TavioStudio::ActivityFinishBehaviour;

  static std::string activitiesFilePath() { return filePath(); }
  // SetActivityCollection into the file of any player.
  static bool MirrorActivityCollection(const std::string& username,
                                       const std::shared_ptr<ActivityCollection>& fetched);

  // None before the first start or review.
  static std::optional<ActivityItems> GetCurrentActivityChildren() {
    return engine().run().currentActivityChildren;
  }

  static void FinishActivity(std::uint64_t nodeId, bool openNext,
                             std::optional<float> defaultGrade = std::nullopt) {
    engine().FinishActivity(nodeId, {.openNext = openNext, .defaultgrade = defaultGrade});
  }
};

// The attempts of the selected tutee, as their tutor works on them.
struct ActivityManagerTutee : ActivityFacade<StoreOwner::Tutee> {
  static std::string activitiesTuteeFilePath() { return filePath(); }

  static void FinishActivity(std::uint64_t nodeId, bool openNext) {
    engine().FinishActivity(nodeId, {.openNext = openNext});
  }
};

}  // namespace VostDigital::TavioStudio
