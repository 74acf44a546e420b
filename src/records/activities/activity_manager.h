#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "foundation/model/activities.h"
#include "foundation/model/page_data.h"
#include "records/activities/activity_items.h"
#include "store/refetch.h"
#include "store/store_owner.h"

namespace VostDigital::TavioStudio {

class ActivityManagerInternal;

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

  static const ActivityCollection& activityCollection();
  // Puts fetched attempts under the unsent ones; null is ignored. True when they were saved.
  static bool SetActivityCollection(const std::shared_ptr<ActivityCollection>& fetched,
                                    bool serialize);
  static bool Serialize();
  static bool Deserialize();
  static void DeleteAll(bool deleteManager);
  // The same, except that unsent attempts stay in their owner's file.
  static void DeleteConfirmed(bool deleteManager);
  // For a refresh: the server's attempts take the place of the copy once they are answered.
  static Refetches FetchAgain();

  // By ascending number.
  static std::vector<Attempt> GetActivity(std::uint64_t nodeId);
  // These three give null when there is none.
  static Attempt GetActivityAttempt(std::uint64_t nodeId, std::int32_t attempt);
  static Attempt GetLastAttemptActivity(std::uint64_t nodeId);
  static Attempt GetSecondLastAttemptActivity(std::uint64_t nodeId);
  // The activities of the node, or of the one shown, whose latest attempt has that status.
  static std::int32_t CountActivitiesInTree(std::uint64_t nodeId, ActivityStatus status);
  static std::int32_t CountActivitiesInTree(ActivityStatus status);

  // --- Running an activity. See ActivityManagerInternal.

  static Attempt currentActivityAnswer();
  static Attempt previousActivityAnswer();
  // The activity that runs or is reviewed, and its item that is open. A tutor's scripts need the
  // tutee's as much as the page filler needs the player's.
  static std::shared_ptr<PageData> currentActivityPageData();
  static std::shared_ptr<PageData> currentActivityItemPageData();

  static bool CanStartActivity(std::uint64_t nodeId);
  // False while no activity may start or be reviewed, because the device lacks the earlier
  // attempts: they have not been fetched since a sign-out, or the file cannot be read.
  static bool KnowsAllAttempts();
  static Attempt StartActivity(std::uint64_t nodeId, bool openNext);
  static Attempt ReviewActivity(std::uint64_t nodeId, bool openNext);
  static void AddActivityItemAnswer(std::uint64_t nodeId, ItemAnswer activityItemAnswer);

  static bool IsCurrentActivityItemTheFirst(std::uint64_t nodeId);
  static bool IsCurrentActivityItemTheLast(std::uint64_t nodeId);
  static bool Next(std::uint64_t nodeId, bool finishIfLast);
  static bool Previous(std::uint64_t nodeId);

  // Records a visit of each unanswered item, and with `openNext` also an empty answer.
  static void FlunkActivity(std::uint64_t nodeId, bool openNext);
  static void SetRedoActivity(std::uint64_t nodeId, bool openNext);
  static void ResetActivityAttempt(std::uint64_t nodeId);
  static void AbortActivityAttempt(std::uint64_t nodeId);
  // After a data load: has each running attempt finished at its limit.
  static void InitializeScheduleFinishActivity();

  // --- Posting.

  static bool IsDirty();
  static RoutineHandle PostDirtyActivityItemsDelayed();
  // None when nothing is dirty, or a post is under way.
  static RoutineHandle PostDirtyActivityItemsNow();
  // Ends when the post under way has.
  static RoutineHandle WaitForPost();

 protected:
  static ActivityManagerInternal& manager();
  static std::string filePath();
};

extern template class ActivityFacade<StoreOwner::Player>;
extern template class ActivityFacade<StoreOwner::Tutee>;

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

  // The items of the last start or review; none before the first.
  static std::optional<ActivityItems> GetCurrentActivityChildren();

  static void FinishActivity(std::uint64_t nodeId, bool openNext,
                             std::optional<float> defaultGrade = std::nullopt);
};

// The attempts of the selected tutee, as their tutor works on them.
struct ActivityManagerTutee : ActivityFacade<StoreOwner::Tutee> {
  static std::string activitiesTuteeFilePath() { return filePath(); }

  static void FinishActivity(std::uint64_t nodeId, bool openNext);
};

}  // namespace VostDigital::TavioStudio
