#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "foundation/model/page_data.h"
#include "records/activities/internal/activity_sync.h"
#include "records/activities/internal/item_list.h"
#include "records/activities/internal/time_limits.h"

namespace VostDigital::TavioStudio {

// Runs one learner's activities. Every operation works on the node's latest attempt.
//
// A tutor's internal shows the tutor-only items, completes an attempt that waits for them, and may
// ask for it to be redone.
class ActivityManagerInternal final : public ActivityStore {
 public:
  // What the last start or review has set up.
  struct Run {
    std::shared_ptr<ActivityAnswer> currentActivityAnswer, previousActivityAnswer;
    std::shared_ptr<PageData> currentActivityPageData;
    // Null while the activity's own page is shown.
    std::shared_ptr<PageData> currentActivityItemPageData;
    std::optional<ActivityItems> currentActivityChildren;
  };

  struct Finishing {
    // Returns to the activity's page.
    bool openNext = false;
    std::optional<float> defaultgrade;
    bool postDirtyItems = true;
    ActivityFinishedStatus finishedStatus = ActivityFinishedStatus::NORMAL;
    bool setRedoStatus = false;
  };

  using ActivityStore::ActivityStore;

  ActivitySync sync{*this};

  const Run& run() const { return run_; }

  // --- activity_start.cpp. Without an app, a user, a readable file or the node's page, these three
  // log an error and give false or null.

  bool CanStartActivity(std::uint64_t nodeId);
  std::shared_ptr<ActivityAnswer> StartActivity(std::uint64_t nodeId, bool openNext);
  std::shared_ptr<ActivityAnswer> ReviewActivity(std::uint64_t nodeId, bool openNext);

  // --- activity_navigation.cpp

  // True when an item page was opened.
  bool Next(std::uint64_t answerNodeId, bool finishIfLast);
  bool Previous(std::uint64_t nodeId, bool abortIfFirst);
  bool IsCurrentActivityItemTheFirst() const;
  bool IsCurrentActivityItemTheLast() const;
  // Leaves the attempt running.
  void AbortActivityAttempt(std::uint64_t nodeId);

  // --- activity_finish.cpp

  void FinishActivity(std::uint64_t nodeId, const Finishing& how);
  // Gives each unanswered item an empty answer, a visit, or both.
  void FlunkActivity(std::uint64_t nodeId, bool sendActivity, bool sendProgress);
  // Asks first.
  void SetRedoActivity(std::uint64_t nodeId, bool openNext, bool postDirtyItems,
                       ActivityFinishedStatus finishedStatus);
  void ResetActivityAttempt(std::uint64_t nodeId);

  // --- activity_timers.cpp

  RoutineHandle ScheduleFinishActivity(std::uint64_t nodeId, DateTime dateEnd,
                                       ActivityFinishedStatus finishedStatus);
  void InitializeScheduleFinishActivity();
  // The timers end.
  void DeleteAll();
  void DeleteConfirmed();

 private:
  using Action = std::function<void(ActivityManagerInternal&)>;

  // Null, after an error, when the activity cannot be started or reviewed.
  std::shared_ptr<PageData> PageToOpen(std::uint64_t nodeId, std::string_view verb);
  // Whether the attempt goes on, once the activity's rule for a running one has been applied.
  bool SettleRunningAttempt(const PageNodeFK& activity, bool openNext);
  void ContinueFromLastItem(const PageNodeFK& activity);
  void BeginAttempt(const PageNodeFK& activity, const std::optional<TimeLimit>& limit);
  void CarryOverRightAnswers(std::uint64_t nodeId, const ActivityAnswer& previous);
  void TakeUpLatestAttempts(std::uint64_t nodeId);

  // -1 when no item of the list is current.
  std::ptrdiff_t position() const;
  std::ptrdiff_t itemCount() const;
  bool OpenItem(std::ptrdiff_t position);
  void OpenActivityPage(std::uint64_t nodeId);
  void ReturnToActivityPage(std::uint64_t nodeId);
  // Returns to the page of an activity that is over; asks before it does `leave` to any other.
  void LeaveItems(std::uint64_t nodeId, Action leave);
  // A button's action that leaves the item page. It does nothing once this internal is out of use.
  std::function<void()> LeavingItemTo(Action action);

  // An empty record for a node without a page.
  static std::shared_ptr<const PageNodeFK> NodeOf(std::uint64_t nodeId);
  bool AwaitsThisTutor(const ActivityAnswer& attempt, const PageNodeFK& activity) const;
  void Conclude(ActivityAnswer& attempt, const PageNodeFK& activity, const Finishing& how);
  ActivityStatus StatusAfterFinish(const PageNodeFK& activity, bool setRedoStatus) const;
  void DropAnswersToLostPages(ActivityAnswer& attempt);

  void Enforce(std::uint64_t nodeId, const TimeLimit& limit);
  Routine ScheduleFinishActivityCoroutine(std::uint64_t nodeId, TimeLimit limit);

  Run run_;
};

}  // namespace VostDigital::TavioStudio
