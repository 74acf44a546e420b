#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/model/messenger.h"

// Searching the messenger's records and merging the server's answers into them. `username` is the
// learner whose own messages are never unread.
namespace VostDigital::TavioStudio::MessengerRules {

using Threads = std::vector<std::shared_ptr<ThreadData>>;
using Messages = std::vector<std::shared_ptr<MessageData>>;

// The position of the first record whose `field` is `key`, or -1.
template <class Record, class Key>
int IndexBy(const std::vector<std::shared_ptr<Record>>& records, Key Record::* field,
            const Key& key) {
  const auto found = std::ranges::find(records, key, field);
  return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

// The first record whose `field` is `key`, or null.
template <class Record, class Key>
std::shared_ptr<Record> FindBy(const std::vector<std::shared_ptr<Record>>& records,
                               Key Record::* field, const Key& key) {
  const int index = IndexBy(records, field, key);
  return index < 0 ? nullptr : records[index];
}

bool HasDirtyMessage(const ThreadData& thread);
int CountUnread(const ThreadData& thread, const std::string& username);
// False for an own message, and for one that has that status already or a higher one.
bool RaiseStatus(MessageData& message, MessageStatus status, const std::string& username);

// A fetch asks for what comes after this id, which lets the unread messages come again.
std::uint32_t LastMessageId(const Threads& threads);
// What the server has not heard of: the dirty messages in their threads, and threads without an id.
Threads Unsent(const Threads& threads);

// No merge lowers a status that waits to be posted. Each says whether it has changed something.
bool MergeFetched(Threads& local, const Threads& fetched, const std::string& username);
// These two stop with an error, and give false, at an item that the thread does not hold.
bool MergePosted(ThreadData& thread, const Messages& answer, const std::string& username);
bool MergeStatuses(ThreadData& thread, const std::vector<MessageStatusFK>& sent,
                   const std::vector<MessageStatusFK>& answer);

}  // namespace VostDigital::TavioStudio::MessengerRules
