#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/model/messenger.h"
#include "store/refetch.h"

namespace VostDigital::TavioStudio {

// The signed-in player's conversations. A message is saved at once and posted a second later.
// docs/stores.md has the rules that all stores share.
//
// A load or an answer of the server puts new records in the place of the old: keep guids.
struct MessengerManager {
  using MessageStatus = TavioStudio::MessageStatus;
  using Thread = std::shared_ptr<ThreadData>;
  using Message = std::shared_ptr<MessageData>;
  // Any callback may be empty. This one is called when the gallery's picker opens.
  using GrantedCallback = std::function<void()>;
  using DoneCallback = std::function<void(bool isSent)>;
  // The hash is empty when nothing was uploaded.
  using UploadCallback = std::function<void(const std::string& name, const std::string& mimeType,
                                            const std::string& hash)>;

  // A fetch or a post has changed the store.
  static Event<>& OnMessengerUpdated();
  static Event<>& OnNetworkErrorOccurred();

  // --- The store.

  static std::string GetMessengerFilePath();
  static MessengerData& threadCollection();
  static bool Serialize();
  static bool Deserialize();
  // Empties the store and its file, except that what is unsent stays in its owner's file.
  static void DeleteConfirmed();
  // For a refresh: every message is fetched, and takes the place of what the server has confirmed
  // once it is answered. Then what is dirty is posted.
  static Refetches FetchAgain();

  // An empty guid is made up, and a known one gives its thread. A thread reaches the server with
  // its first message.
  static Thread CreateThread(const std::string& guid, const std::string& name);
  static Thread CreateThread(const std::string& guid, const std::string& name,
                             std::vector<std::string> participantsUsernames);
  static Thread CreateThread(Thread newThread);
  // Null, after an error, when there is no such thread. See ReplaceNonPrintingUnits for the body.
  static Message CreateMessage(const std::string& threadGuid, const std::string& body);
  static Message CreateMessage(const std::string& threadGuid, MessageAttachmentData attachment);
  static Message CreateMessage(const std::string& threadGuid, Message newMessage);
  // Only raises a status, and never that of an own message.
  static void UpdateMessageStatus(const std::string& threadGuid, const std::string& messageGuid,
                                  MessageStatus newStatus, bool serialize);

  // What is not there gives null, none, the position -1 or the count 0.
  static Thread GetThread(const std::string& threadGuid);
  static int FindThread(const std::string& threadGuid);
  static Message GetMessage(const std::string& threadGuid, const std::string& messageGuid);
  static int FindMessage(const std::string& threadGuid, const std::string& messageGuid);
  static int FindMessage(const std::string& threadGuid, std::uint32_t messageId);
  static std::optional<std::vector<Message>> GetMessages(const std::string& threadGuid);
  static int GetMessagesCount(const std::string& threadGuid);
  static int GetUnreadMessagesCount();
  static int GetUnreadMessagesCount(const std::string& threadGuid);

  // --- Attachments, from the gallery.

  static void CreateAttachment_Image(const std::string& threadGuid,
                                     const GrantedCallback& grantedCallback,
                                     DoneCallback doneCallback);
  static void CreateAttachment_Video(const std::string& threadGuid,
                                     const GrantedCallback& grantedCallback,
                                     DoneCallback doneCallback);
  static void UploadImage(const GrantedCallback& grantedCallback, UploadCallback doneCallback);
  static void UploadVideo(const GrantedCallback& grantedCallback, UploadCallback doneCallback);
  static void OnFileUploaded(const std::string& threadGuid, const DoneCallback& doneCallback,
                             const std::string& name, const std::string& mimeType,
                             const std::string& hash);

  // --- The server.

  static bool IsDirty();
  static bool isGettingData();
  static bool isWaitingForPost();
  // A post will follow the one under way.
  static bool isPostQueued();
  static bool isPosting();

  // Fetches what is new, then posts what is dirty. During another fetch it ends at once.
  static RoutineHandle UpdateMessenger(Component& target);
  static Routine UpdateMessengerCoroutine();
  static RoutineHandle PostDirtyMessagesDelayed();
  // These two give none during another post. The first takes the place of a delayed one.
  static RoutineHandle PostDirtyMessagesNow();
  static RoutineHandle PostDirtyMessages();
  // Ends when the post under way has.
  static RoutineHandle WaitForPost();
};

}  // namespace VostDigital::TavioStudio
