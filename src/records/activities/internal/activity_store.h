#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/model/activities.h"
#include "store/posted_collection.h"

namespace VostDigital::TavioStudio {

struct ActivityRules {
  using Record = ActivityCollection;
  // The node's id and the attempt's number.
  using AttemptKey = std::pair<std::uint64_t, std::uint32_t>;

  static constexpr auto kStamp = &Record::lastActivity;
  static constexpr bool kAnswerCollapses = false;

  static AttemptKey Key(const ActivityAnswer& attempt) {
    return {attempt.pageNode.id, attempt.attempt};
  }
  static AttemptKey AnswerKey(const ActivityAnswer& attempt) { return Key(attempt); }
  static StoreSlots<Record> SlotsOf(const StoreOwner& owner);
};

// One learner's attempts and their file. A load or an answer of the server puts new records in the
// place of the old, so whatever waits looks its attempt up again.
class ActivityStore : public StoreInternal {
 public:
  using Attempt = std::shared_ptr<ActivityAnswer>;

  explicit ActivityStore(StoreOwner owner);

  const ActivityCollection& activityCollection() const { return attempts_.file().data(); }
  bool isTutor() const { return !tutorUsername().empty(); }
  // The controller still names its owner.
  bool isInUse() const;
  bool IsDirty() const { return attempts_.IsDirty(); }
  bool hasUnsavedWork() const override { return attempts_.hasUnsavedWork(); }

  bool Serialize() { return attempts_.file().Save(); }
  bool Deserialize();
  bool SetActivityCollection(const std::shared_ptr<ActivityCollection>& fetched, bool serialize);

  std::vector<Attempt> GetActivity(std::uint64_t nodeId) const;
  Attempt GetActivityAttempt(std::uint64_t nodeId, std::int64_t attempt) const;
  Attempt GetLastAttemptActivity(std::uint64_t nodeId) const { return NthLatest(nodeId, 0); }
  Attempt GetSecondLastAttemptActivity(std::uint64_t nodeId) const { return NthLatest(nodeId, 1); }
  std::int32_t CountActivitiesInTree(std::uint64_t nodeId, ActivityStatus status) const;

  void AddActivityItemAnswer(std::uint64_t nodeId, std::shared_ptr<ActivityItemAnswer> answer);

  // False while the file cannot be read, even on another try, and while the server's attempts
  // have not been fetched since a deletion took them (at a sign-out or a change of tutee), or
  // ever. A new attempt could then take the number, and the place, of one that is in the file or
  // on the server.
  bool KnowsAllAttempts();

 protected:
  void AddAttempt(const Attempt& attempt);
  void SaveChangeTo(ActivityAnswer& attempt);

 private:
  friend class ActivitySync;

  Attempt NthLatest(std::uint64_t nodeId, std::size_t rank) const;

  SyncedCollection<ActivityRules> attempts_;
  std::uint64_t changeCount_ = 0;
};

}  // namespace VostDigital::TavioStudio
