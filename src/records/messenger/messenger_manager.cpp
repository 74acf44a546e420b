#include "records/messenger/messenger_manager.h"

#include <utility>

#include "foundation/text/guid.h"
#include "foundation/text/strings.h"
#include "records/messenger/internal/messenger_manager_internal.h"

namespace VostDigital::TavioStudio {
namespace {

using MessengerRules::IndexBy;

MessengerManagerInternal& Messenger() { return MessengerInternals::Current(); }

std::shared_ptr<MessageData> NewOwnMessage() {
  auto message = std::make_shared<MessageData>();
  message->guid = NewGuid();
  message->localDate = ExtensionUtils::ToISOString(DateTime::UtcNow());
  message->sender.appPlayer = Messenger().username();
  message->dirty = true;
  return message;
}

}  // namespace

Event<>& MessengerManager::OnMessengerUpdated() {
  return Service<MessengerEvents>().OnMessengerUpdated;
}

Event<>& MessengerManager::OnNetworkErrorOccurred() {
  return Service<MessengerEvents>().OnNetworkErrorOccurred;
}

std::string MessengerManager::GetMessengerFilePath() { return Messenger().file.path(); }
MessengerData& MessengerManager::threadCollection() { return Messenger().file.data(); }
bool MessengerManager::Serialize() { return Messenger().file.Save(); }
bool MessengerManager::Deserialize() { return Messenger().file.Load(); }

void MessengerManager::DeleteConfirmed() { Messenger().DeleteConfirmed(); }

Refetches MessengerManager::FetchAgain() { return {Messenger().FetchAgain()}; }

auto MessengerManager::CreateThread(const std::string& guid, const std::string& name) -> Thread {
  return CreateThread(guid, name, {Messenger().username()});
}

auto MessengerManager::CreateThread(const std::string& guid, const std::string& name,
                                    std::vector<std::string> participantsUsernames) -> Thread {
  auto thread = std::make_shared<ThreadData>();
  thread->appId = Messenger().owner().appId;
  thread->guid = guid.empty() ? NewGuid() : guid;
  thread->name = name;
  thread->creator.appPlayer = Messenger().username();
  thread->participants.appPlayers = std::move(participantsUsernames);
  return CreateThread(std::move(thread));
}

auto MessengerManager::CreateThread(Thread newThread) -> Thread {
  if (Thread known = GetThread(newThread->guid)) return known;
  Messenger().threads().push_back(newThread);
  Serialize();
  return newThread;
}

auto MessengerManager::CreateMessage(const std::string& threadGuid, const std::string& body)
    -> Message {
  Message message = NewOwnMessage();
  message->body = body;
  return CreateMessage(threadGuid, std::move(message));
}

auto MessengerManager::CreateMessage(const std::string& threadGuid,
                                     MessageAttachmentData attachment) -> Message {
  Message message = NewOwnMessage();
  message->attachments.push_back(std::move(attachment));
  return CreateMessage(threadGuid, std::move(message));
}

auto MessengerManager::CreateMessage(const std::string& threadGuid, Message newMessage) -> Message {
  newMessage->body = ReplaceNonPrintingUnits(newMessage->body);
  const Thread thread = GetThread(threadGuid);
  if (!thread) {
    Log::Error("Could not find thread with guid {}.", threadGuid);
    return nullptr;
  }
  thread->messages.push_back(newMessage);
  Serialize();
  PostDirtyMessagesDelayed();
  return newMessage;
}

void MessengerManager::UpdateMessageStatus(const std::string& threadGuid,
                                           const std::string& messageGuid, MessageStatus newStatus,
                                           bool serialize) {
  MessengerManagerInternal& messenger = Messenger();
  const Message message = GetMessage(threadGuid, messageGuid);
  if (!message || !MessengerRules::RaiseStatus(*message, newStatus, messenger.username())) return;
  messenger.file.NoteChange();
  if (serialize) messenger.file.Save();
  // Otherwise it goes with the post that follows the next fetch.
  if (messenger.post.isPosting()) messenger.post.Delayed();
}

auto MessengerManager::GetThread(const std::string& threadGuid) -> Thread {
  return Messenger().GetThread(threadGuid);
}

int MessengerManager::FindThread(const std::string& threadGuid) {
  return IndexBy(Messenger().threads(), &ThreadData::guid, threadGuid);
}

auto MessengerManager::GetMessage(const std::string& threadGuid, const std::string& messageGuid)
    -> Message {
  const int index = FindMessage(threadGuid, messageGuid);
  return index < 0 ? nullptr : GetThread(threadGuid)->messages[index];
}

int MessengerManager::FindMessage(const std::string& threadGuid, const std::string& messageGuid) {
  const Thread thread = GetThread(threadGuid);
  return thread ? IndexBy(thread->messages, &MessageData::guid, messageGuid) : -1;
}

int MessengerManager::FindMessage(const std::string& threadGuid, std::uint32_t messageId) {
  const Thread thread = GetThread(threadGuid);
  return thread ? IndexBy(thread->messages, &MessageData::id, messageId) : -1;
}

auto MessengerManager::GetMessages(const std::string& threadGuid)
    -> std::optional<std::vector<Message>> {
  const Thread thread = GetThread(threadGuid);
  return thread ? std::optional(thread->messages) : std::nullopt;
}

int MessengerManager::GetMessagesCount(const std::string& threadGuid) {
  const Thread thread = GetThread(threadGuid);
  return thread ? static_cast<int>(thread->messages.size()) : 0;
}

int MessengerManager::GetUnreadMessagesCount() {
  MessengerManagerInternal& messenger = Messenger();
  int count = 0;
  for (const Thread& thread : messenger.threads()) {
    count += MessengerRules::CountUnread(*thread, messenger.username());
  }
  return count;
}

int MessengerManager::GetUnreadMessagesCount(const std::string& threadGuid) {
  const Thread thread = GetThread(threadGuid);
  return thread ? MessengerRules::CountUnread(*thread, Messenger().username()) : 0;
}

bool MessengerManager::IsDirty() { return Messenger().IsDirty(); }
bool MessengerManager::isGettingData() { return Messenger().isGettingData(); }
bool MessengerManager::isWaitingForPost() { return Messenger().post.isWaitingForPost(); }
bool MessengerManager::isPostQueued() { return isPosting() && isWaitingForPost(); }
bool MessengerManager::isPosting() { return Messenger().post.isPosting(); }

RoutineHandle MessengerManager::UpdateMessenger(Component& target) {
  return target.StartRoutine(UpdateMessengerCoroutine());
}

Routine MessengerManager::UpdateMessengerCoroutine() {
  if (const RoutineHandle update = Messenger().Update()) co_await update;
}

RoutineHandle MessengerManager::PostDirtyMessagesDelayed() { return Messenger().post.Delayed(); }
RoutineHandle MessengerManager::PostDirtyMessagesNow() { return Messenger().post.Now(); }
RoutineHandle MessengerManager::PostDirtyMessages() { return Messenger().post.Start(); }

RoutineHandle MessengerManager::WaitForPost() {
  return Messenger().StartRoutine(Messenger().post.WaitUntilIdle());
}

}  // namespace VostDigital::TavioStudio
