#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/activities/internal/activity_store.h"
#include "server/file_records.h"

namespace VostDigital::TavioStudio {

// Takes a store's dirty attempts to the server, their attachments first, and warns the learner when
// that fails near a date limit. It is a member of the store's internal.
class ActivitySync {
 public:
  explicit ActivitySync(ActivityStore& store);

  DelayedPost post;

  // Both stop the internal's routines.
  void DeleteAll();
  void DeleteConfirmed();
  // Leaves the routines, the running attempts' timers among them, as they are.
  Refetch FetchAgain();

  // Posts again when the minutes have passed.
  RoutineHandle ScheduleNoConnectionMessage(float minutesToWait);

 private:
  using AttemptKey = ActivityRules::AttemptKey;
  struct Attachment {
    AttemptKey attempt;
    std::uint64_t pageId = 0;
    ActivityItemAnswerFileData file;
  };

  ActivityStore::Attempt Find(AttemptKey key) const;

  Routine PostDirtyActivityItemsCoroutine();
  std::vector<Attachment> WaitingAttachments();
  RoutineHandle UploadFile(const Attachment& attachment);
  void ReplaceByFileTag(const Attachment& attachment,
                        const FileRecords::FileUploadResponse& stored);
  Task<bool> Post(ActivityCollection body);

  void WarnOfFailedPost(const ActivityCollection& posted);
  void SetShowWarning(AttemptKey key, bool showWarning);
  Routine ScheduleNoConnectionMessageCoroutine(float minutesToWait);

  ActivityStore& store_;
};

}  // namespace VostDigital::TavioStudio
