#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "records/messenger/internal/messenger_rules.h"
#include "store/delayed_post.h"
#include "store/per_owner.h"
#include "store/refetch.h"
#include "store/store_file.h"

namespace VostDigital::TavioStudio {

// They outlive the internals, so that a screen keeps listening whoever signs in.
struct MessengerEvents {
  Event<> OnMessengerUpdated, OnNetworkErrorOccurred;
};

// One player's threads, their file, and the fetch and the post that keep them in step.
//
// The two take turns. A fetch waits for a whole post, but a post only for a fetch's request, which
// waits for nothing. So they cannot wait for each other.
class MessengerManagerInternal final : public StoreInternal {
 public:
  explicit MessengerManagerInternal(StoreOwner owner);

  StoreFile<MessengerData> file;
  DelayedPost post;

  MessengerRules::Threads& threads() { return file.data().threads; }
  // Null when there is none. A load or an answer may put another record in its place.
  std::shared_ptr<ThreadData> GetThread(const std::string& guid) const;
  bool IsDirty() const;
  bool hasUnsavedWork() const override;
  bool isGettingData() const { return fetch_.isRunning(); }

  // Fetches, then posts what is dirty. None during another fetch.
  RoutineHandle Update();
  void DeleteConfirmed();
  // The same as Update, at once, but from the first message on: the answer takes the place of all
  // that the server has confirmed. Until it comes the threads stay as they are.
  Refetch FetchAgain();

 private:
  Routine UpdateCoroutine();
  Routine FetchAgainCoroutine(std::shared_ptr<bool> answered);
  // With `replacing`, which it sets once the answer has been taken in, as FetchAgain.
  Routine Fetch(std::shared_ptr<bool> replacing);
  void TakeFetched(const MessengerRules::Threads& fetched, bool isFromStart, bool replaces);
  void setLacksHistory(bool lacksHistory);

  Routine PostDirtyMessagesCorountine();
  // The last two give none when they have nothing to send.
  RoutineHandle CreateOnServer(const std::string& threadGuid);
  RoutineHandle PostNewMessages(const std::string& threadGuid);
  RoutineHandle PostStatuses(const std::string& threadGuid);
  // A request's callback that has `merge` work the answer into that thread.
  template <class Merge>
  auto Merging(const std::string& threadGuid, Merge merge);

  RoutineHandle fetch_, fetchRequest_;
  // Unsent messages were kept when the rest was deleted. Their ids would hide the older messages
  // from a fetch, so the next one starts from the beginning.
  bool lacksHistory_;
  bool postHasChanged_ = false;
  // The fetches, numbered as they are asked for, and the last whose answer was taken.
  std::uint64_t fetchesAsked_ = 0, newestTaken_ = 0;
};

using MessengerInternals = PerOwner<MessengerManagerInternal>;

}  // namespace VostDigital::TavioStudio
