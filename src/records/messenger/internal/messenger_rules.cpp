/*
 * Holds the rules by which local threads and server answers are combined. Threads and messages are
 * matched by guid, since an unsent record has the id 0, while status answers are matched by id.
 * The dirty mark drives it all: raising a status sets it, Unsent keeps what carries it, and an
 * answer clears it or replaces the message. Lists share their records, so a change to a message
 * shows in each list that holds it.
 */
#include "records/messenger/internal/messenger_rules.h"

#include <optional>
#include <utility>

#include "engine/core/log.h"

namespace VostDigital::TavioStudio::MessengerRules {
namespace {

bool IsOwn(const MessageData& message, const std::string& username) {
  return message.sender.appPlayer == username;
}

void Receive(std::shared_ptr<MessageData>& place, std::shared_ptr<MessageData> received,
             const std::string& username) {
  // If the learner has read a message and the server still has it as delivered, the received copy
  // is raised to READ and marked dirty again. If the server already has READ, nothing is left to
  // post.
  if (place && place->dirty) RaiseStatus(*received, place->status, username);
  // Having arrived, another's message counts as delivered at least. The mark this sets makes the
  // next post tell the server.
  RaiseStatus(*received, MessageStatus::DELIVERED, username);
  place = std::move(received);
}

}  // namespace

bool HasDirtyMessage(const ThreadData& thread) {
  return std::ranges::any_of(thread.messages, &MessageData::dirty);
}

int CountUnread(const ThreadData& thread, const std::string& username) {
  return static_cast<int>(std::ranges::count_if(thread.messages, [&](const auto& message) {
    return !IsOwn(*message, username) && message->status < MessageStatus::READ;
  }));
}

bool RaiseStatus(MessageData& message, MessageStatus status, const std::string& username) {
  // Own messages are refused here, so their status changes through answers alone.
  if (IsOwn(message, username) || message.status >= status) return false;
  message.status = status;
  message.dirty = true;
  return true;
}

std::uint32_t LastMessageId(const Threads& threads) {
  std::uint32_t largest = 0;
  std::optional<std::uint32_t> firstUnread;
  for (const auto& thread : threads) {
    for (const auto& message : thread->messages) {
      largest = std::max(largest, message->id);
      if (message->status < MessageStatus::READ) {
        firstUnread = std::min(firstUnread.value_or(message->id), message->id);
      }
    }
  }
  // With messages 1 to 6 and just 5 unread, this gives 4, so 5 and 6 come again. If all are read
  // it gives 6. An unsent message below READ brings the minimum to 0, and then the largest id is
  // used too.
  return firstUnread && *firstUnread != 0 ? *firstUnread - 1 : largest;
}

Threads Unsent(const Threads& threads) {
  Threads unsent;
  for (const auto& thread : threads) {
    if (thread->id != 0 && !HasDirtyMessage(*thread)) continue;
    // The thread is copied because messages are erased from it, and the caller's record must keep
    // them. The messages themselves stay shared.
    const auto& kept = unsent.emplace_back(std::make_shared<ThreadData>(*thread));
    std::erase_if(kept->messages, [](const auto& message) { return !message->dirty; });
  }
  return unsent;
}

bool MergeFetched(Threads& local, const Threads& fetched, const std::string& username) {
  bool changed = false;
  for (const auto& thread : fetched) {
    const int known = IndexBy(local, &ThreadData::guid, thread->guid);
    // No news for a known thread. An unknown one is added even when empty.
    if (known >= 0 && thread->messages.empty()) continue;

    Messages merged = known < 0 ? Messages() : local[known]->messages;
    for (const auto& message : thread->messages) {
      const int index = IndexBy(merged, &MessageData::guid, message->guid);
      Receive(index < 0 ? merged.emplace_back() : merged[index], message, username);
    }
    auto& place = known < 0 ? local.emplace_back() : local[known];
    // A fetched thread without an id does not replace a known record, it just adds its messages.
    // `merged` was built beforehand because the new record brings a shorter list of its own.
    if (!place || thread->id != 0) place = thread;
    place->messages = std::move(merged);
    changed = true;
  }
  return changed;
}

bool MergePosted(ThreadData& thread, const Messages& answer, const std::string& username) {
  for (const auto& message : answer) {
    const int index = IndexBy(thread.messages, &MessageData::guid, message->guid);
    if (index < 0) {
      Log::Error("Could not find message with guid {}.", message->guid);
      return false;
    }
    Receive(thread.messages[index], message, username);
  }
  return !answer.empty();
}

bool MergeStatuses(ThreadData& thread, const std::vector<MessageStatusFK>& sent,
                   const std::vector<MessageStatusFK>& answer) {
  for (const auto& [id, status] : answer) {
    // An unsent message has the id 0, and no answer confirms it by that.
    const auto message = id == 0 ? nullptr : FindBy(thread.messages, &MessageData::id, id);
    if (!message) {
      Log::Error("Could not find message with id {}.", id);
      return false;
    }
    const auto asSent = std::ranges::find(sent, id, &MessageStatusFK::id);
    const bool wasSent = asSent != sent.end() && asSent->status == message->status;
    // If DELIVERED was sent and the learner has read the message since, READ is higher and was not
    // sent, so it stays dirty for the next post. A status that is still as sent takes the server's
    // value.
    if (message->dirty && !wasSent && message->status > status) continue;
    message->status = status;
    message->dirty = false;
  }
  return !answer.empty();
}

}  // namespace VostDigital::TavioStudio::MessengerRules
