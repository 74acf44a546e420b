#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/fields.h"
#include "foundation/model/delivery.h"
#include "foundation/model/stored_date.h"

namespace VostDigital::TavioStudio {

// A thread or a message is known by its guid from the start. Its id is 0 until the server has it.

using MessageStatus = DeliveryStatus;
using MessageStatusFK = DeliveryStatusFK;
using MessageAttachmentData = AttachmentData;

// A player, or a user of the platform.
struct PlayerOrUserFK {
  std::string appPlayer, appPlayerName, user, userName;

  // The identity, and the name to show.
  std::pair<std::string, std::string> parsed() const {
    if (appPlayer.empty()) return {user, userName.empty() ? user : userName};
    return {appPlayer, appPlayerName.empty() ? appPlayer : appPlayerName};
  }

  JSON_FIELDS(appPlayer, appPlayerName, user, userName)
};

struct ParticipantsCollection {
  std::string appId, guid;
  std::vector<std::string> appPlayers, users;

  JSON_FIELDS(appId, guid, appPlayers, users)
};

struct MessageData {
  std::uint32_t id = 0;
  std::string guid, body;
  OPTIONAL_DATE(localDate);
  OPTIONAL_DATE(dateCreated);
  MessageStatus status = MessageStatus::NONSENT;
  bool deleted = false;
  PlayerOrUserFK sender;
  std::vector<MessageAttachmentData> attachments;
  // The message or its status waits to be posted.
  bool dirty = false;

  JSON_FIELDS(id, guid, body, localDate, dateCreated, status, deleted, sender, attachments, dirty)
};

// A copy shares the messages.
struct ThreadData {
  std::uint32_t id = 0;
  std::string appId, guid;
  OPTIONAL_DATE(dateCreated);
  OPTIONAL_DATE(lastUpdated);
  std::uint32_t status = 0;
  std::string name, label;
  PlayerOrUserFK creator;
  ParticipantsCollection participants;
  std::vector<std::shared_ptr<MessageData>> messages;

  JSON_FIELDS(id, appId, guid, dateCreated, lastUpdated, status, name, label, creator, participants,
              messages)
  JSON_REQUIRED(guid)
};

struct MessengerData {
  std::vector<std::shared_ptr<ThreadData>> threads;

  JSON_FIELDS(threads)
  JSON_REQUIRED(threads)
};

struct ThreadFK {
  std::string appId, guid;

  JSON_FIELDS(appId, guid)
};

struct NewMessagesCollection {
  ThreadFK thread;
  std::vector<std::shared_ptr<MessageData>> messages;

  JSON_FIELDS(thread, messages)
};

struct MessageStatusCollection {
  std::string appId, username;
  std::vector<MessageStatusFK> messages;

  JSON_FIELDS(appId, username, messages)
};

struct PlayerInfoData {
  std::string username, playername, email;
  bool enabled = false;
  std::string refKey;
  STORED_DATE(dateCreated);
  STORED_DATE(lastUpdated);

  JSON_FIELDS(username, playername, email, enabled, refKey, dateCreated, lastUpdated)
};

}  // namespace VostDigital::TavioStudio
