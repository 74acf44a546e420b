#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/values/date_time.h"
#include "foundation/extensions/dates.h"
#include "foundation/text/strings.h"
#include "server/response_slot.h"
#include "server/server_callbacks.h"
#include "state/change_stamps.h"
#include "state/local_copy.h"
#include "store/store_file.h"
#include "store/store_owner.h"

namespace VostDigital::TavioStudio {

// A stored `collection` of items with a `dirty` flag, and the rules by which the server's answers
// enter it without costing the learner any work. The items are records or shared pointers to them.
//
//   struct Rules {
//     using Record = ...;
//     static constexpr auto kStamp = &Record::lastChange;
//     // Which item this is. Keys are values with an order.
//     static auto Key(const Item&);
//     // Which local item a post's answer item replaces.
//     static auto AnswerKey(const Item&);
//     // An answer item replaces all that it matches, and is taken even when it matches none.
//     static constexpr bool kAnswerCollapses = false;
//   };
//
// The owner's change stamp says that the file is a whole copy of what the server held then. So it
// is cleared whenever the file is not, and a post only moves a stamp that is there.
template <class Rules>
class SyncedCollection {
 public:
  using Record = Rules::Record;
  using Items = decltype(Record::collection);
  // The items of a post, as they stood when it left.
  using Sent = std::multiset<std::string>;

  SyncedCollection(StoreOwner owner, std::string_view fileName, ChangeStamps::Stamp stamp)
      : owner_(std::move(owner)),
        stamp_(stamp),
        file_(owner_.PathOf(fileName), [this](Record& stored, const Record& local) {
          KeepNewerLocalItems(stored, local, {});
        }) {
    file_.onMissing = [this] { owner_.SetStamp(stamp_, {}); };
  }
  SyncedCollection(const SyncedCollection&) = delete;
  SyncedCollection& operator=(const SyncedCollection&) = delete;

  StoreFile<Record>& file() { return file_; }
  const StoreFile<Record>& file() const { return file_; }
  Items& items() { return file_.data().collection; }
  const Items& items() const { return file_.data().collection; }

  bool IsDirty() const { return std::ranges::any_of(items(), IsUnsent); }
  // The items are all that the server held: fetched since the copy was last given up, or read
  // from a file that was such a copy, as its stamp says.
  bool isWholeCopy() const { return isFetched_ || !owner_.GetStamp(stamp_).empty(); }
  bool hasUnsavedWork() const { return file_.isUnsaved() && IsDirty(); }

  // The body of a post.
  Record Unsent() const {
    Record body;
    std::ranges::copy_if(items(), std::back_inserter(body.collection), IsUnsent);
    return body;
  }

  static Sent Snapshot(const Record& body) {
    Sent sent;
    for (const Element& item : body.collection) sent.insert(Json::Write(Plain(item)));
    return sent;
  }

  // Takes in the answer to a post, saves, and moves the stamp. An item that was changed or added
  // since stays as it is, and the result tells whether there is one.
  bool Confirm(Sent sent, const Record& answer, std::int64_t status) {
    const bool hasNewer = Merge(std::move(sent), answer);
    if (file_.Save() && status == 200 && StampOf(answer) != DateTime() &&
        !owner_.GetStamp(stamp_).empty()) {
      owner_.SetStamp(stamp_, answer.*Rules::kStamp);
    }
    return hasNewer;
  }

  // Puts a fetched collection under the unsent items, and under those that the server confirmed
  // after it had made that collection. True when it was saved: only then may a stamp be stored.
  bool Install(Record fetched, bool serialize) {
    const DateTime madeAt = StampOf(fetched);
    if (madeAt == DateTime()) confirmedAt_.clear();
    isFetched_ = true;
    KeepNewerLocalItems(fetched, file_.data(), madeAt);
    file_.data() = std::move(fetched);
    const bool wasRead = file_.isRead();
    return serialize && file_.Save() && wasRead;
  }

  void DeleteAll() {
    GiveUpCopy();
    file_.Delete();
  }

  void DeleteConfirmed() {
    GiveUpCopy();
    file_.Trim([](Record& record) {
      record.*Rules::kStamp = ExtensionUtils::kZeroDateText;
      std::erase_if(record.collection, [](const Element& item) { return !IsUnsent(item); });
      return !record.collection.empty();
    });
  }

  // The callback of a fetch of the whole collection, which puts the answer under the unsent items
  // and sets `answered` once it has. A failure, or an
  // answer without a body, changes nothing here; nor does the answer to a fetch that was asked for
  // before the one whose answer has been reinstalled, which is newer.
  ErrorCallback Reinstalling(const ResponseSlot<Record>& slot, std::shared_ptr<bool> answered) {
    return [this, &slot, answered = std::move(answered),
            asked = ++refetchesAsked_](const std::string& error) {
      if (!IsBlank(error)) return Log::Error("{}", error);
      const std::shared_ptr<Record> fetched = slot();
      if (!fetched || slot.isBlank()) {
        return Log::Warning("The server's answer for {} was empty, so the copy stays.", FileName());
      }
      if (asked > newestReinstalled_) {
        newestReinstalled_ = asked;
        Install(*fetched, true);
      } else {
        Log::Warning("An older answer for {} came after a newer one, and is left.", FileName());
      }
      *answered = true;
    };
  }

 private:
  using Element = Items::value_type;

  static const auto& Plain(const Element& item) {
    if constexpr (Json::Record<Element>) {
      return item;  // NOLINT(bugprone-return-const-ref-from-parameter): it is a list's element.
    } else {
      return *item;
    }
  }

  using Key = decltype(Rules::Key(Plain(std::declval<Element>())));
  using AnswerKey = decltype(Rules::AnswerKey(Plain(std::declval<Element>())));

  static bool IsUnsent(const Element& item) { return Plain(item).dirty; }
  std::string FileName() const { return file_.path().substr(file_.path().rfind('/') + 1); }
  static DateTime StampOf(const Record& record) {
    return ExtensionUtils::ParseUtcDate(record.*Rules::kStamp);
  }

  void GiveUpCopy() {
    confirmedAt_.clear();
    isFetched_ = false;
    if (LocalCopy::IsKept()) owner_.SetStamp(stamp_, {});
  }

  // Keeps in `base` the local items that are newer than it: the unsent ones, and those that the
  // server confirmed after it had made `base`.
  void KeepNewerLocalItems(Record& base, const Record& local, DateTime baseMadeAt) const {
    Items kept;
    std::set<Key> keys;
    for (const Element& item : local.collection) {
      Key key = Rules::Key(Plain(item));
      const auto confirmed = confirmedAt_.find(key);
      if (IsUnsent(item) || (confirmed != confirmedAt_.end() && confirmed->second > baseMadeAt)) {
        kept.push_back(item);
        keys.insert(std::move(key));
      }
    }
    std::erase_if(base.collection,
                  [&keys](const Element& item) { return keys.contains(Rules::Key(Plain(item))); });
    std::ranges::move(kept, std::back_inserter(base.collection));
  }

  bool Merge(Sent sent, const Record& answer) {
    Items& list = items();
    // The places of the items that the answer may replace, in list order.
    std::multimap<AnswerKey, std::size_t> open;
    bool hasNewer = false;
    for (std::size_t place = 0; place < list.size(); ++place) {
      if (IsUnsent(list[place]) && !sent.extract(Json::Write(Plain(list[place])))) {
        hasNewer = true;
      } else {
        open.emplace(Rules::AnswerKey(Plain(list[place])), place);
      }
    }

    const DateTime answeredAt = StampOf(answer);
    std::vector<bool> replaced(list.size() + answer.collection.size());
    for (const Element& item : answer.collection) {
      const AnswerKey key = Rules::AnswerKey(Plain(item));
      auto [first, last] = open.equal_range(key);
      if constexpr (!Rules::kAnswerCollapses) {
        if (first == last) continue;
        last = std::next(first);
      }
      for (auto match = first; match != last; ++match) replaced[match->second] = true;
      open.erase(first, last);
      open.emplace(key, list.size());
      list.push_back(item);
      confirmedAt_[Rules::Key(Plain(item))] = answeredAt;
    }

    Items merged;
    for (std::size_t place = 0; place < list.size(); ++place) {
      if (!replaced[place]) merged.push_back(std::move(list[place]));
    }
    list = std::move(merged);
    return hasNewer;
  }

  StoreOwner owner_;
  ChangeStamps::Stamp stamp_;
  StoreFile<Record> file_;
  // By the server's stamps.
  std::map<Key, DateTime> confirmedAt_;
  bool isFetched_ = false;
  // The fetches of the whole collection, numbered as they are asked for, and the last reinstalled.
  std::uint64_t refetchesAsked_ = 0, newestReinstalled_ = 0;
};

}  // namespace VostDigital::TavioStudio
