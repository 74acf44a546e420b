#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "server/response_slot.h"
#include "state/change_stamps.h"
#include "store/delayed_post.h"
#include "store/refetch.h"
#include "store/synced_collection.h"

namespace VostDigital::TavioStudio {

// Where an owner's stamp and the server's answers for it are kept.
template <class Record>
struct StoreSlots {
  ChangeStamps::Stamp stamp;
  const ResponseSlot<Record>& fetched;
  const ResponseSlot<Record>& posted;
};

// A SyncedCollection whose post is a single request. It is a member of its internal. Its rules add:
//
//   kFileName, kDelaySeconds
//   kSubject (see DelayedPost), kPostAction (see StoreInternal::MayAct)
//   static StoreSlots<Record> SlotsOf(const StoreOwner&);
//   static RoutineHandle Get(const StoreOwner&, ErrorCallback);
//   static RoutineHandle Post(const StoreOwner&, const Record& body, StatusCallback);
template <class Rules>
class PostedCollection : public SyncedCollection<Rules> {
 public:
  using Record = Rules::Record;

  explicit PostedCollection(StoreInternal& internal)
      : SyncedCollection<Rules>(internal.owner(), Rules::kFileName,
                                Rules::SlotsOf(internal.owner()).stamp),
        post(internal, Rules::kSubject, Rules::kDelaySeconds, [this] { return PostUnsent(); }),
        internal_(internal) {}

  DelayedPost post;

  // Asks the server for the whole collection (see Refetch), and has what is unsent posted in its
  // time, in place of any post that a deletion has stopped.
  Refetch FetchAgain() {
    Refetch refetch;
    if (!internal_.mayRefetch()) return refetch;
    const StoreOwner& owner = internal_.owner();
    refetch.request = internal_.Own(
        Rules::Get(owner, this->Reinstalling(Rules::SlotsOf(owner).fetched, refetch.answered)));
    if (this->IsDirty()) post.Delayed();
    return refetch;
  }

 private:
  RoutineHandle PostUnsent() {
    if (!internal_.MayAct(Rules::kPostAction)) return {};
    const Record body = this->Unsent();
    if (body.collection.empty()) return {};
    return Rules::Post(
        internal_.owner(), body,
        [this, sent = this->Snapshot(body)](std::int64_t status, const std::string& error) {
          if (!error.empty()) return Log::Error("{}", error);
          const std::shared_ptr<Record> answer = Rules::SlotsOf(internal_.owner()).posted();
          if (answer && this->Confirm(sent, *answer, status)) post.Delayed();
        });
  }

  StoreInternal& internal_;
};

}  // namespace VostDigital::TavioStudio
