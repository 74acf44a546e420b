#pragma once

#include "foundation/model/messenger.h"
#include "server/request_job.h"

namespace VostDigital::TavioStudio {

// The messenger keeps no slot: each answer goes to the callback.
class MessengerEndpoints : public RequestJob {
 public:
  using ThreadList = std::vector<std::shared_ptr<ThreadData>>;
  using MessageList = std::vector<std::shared_ptr<MessageData>>;
  using MessageStatusList = std::vector<MessageStatusFK>;

  static RoutineHandle GetMessengerThreads(Component& owner, const std::string& appId,
                                           const std::string& username, std::uint32_t lastMessageId,
                                           ResultCallback<ThreadList> done);
  static RoutineHandle PostMessengerCreateThread(Component& owner, const ThreadData& thread,
                                                 ResultCallback<ThreadData> done);
  static RoutineHandle PostMessengerAddThreadParticipants(
      Component& owner, const std::string& appId, const std::string& threadGuid,
      const std::vector<std::string>& usernames, ResultCallback<std::vector<std::string>> done);
  static RoutineHandle PostMessengerNewMessages(Component& owner, const std::string& appId,
                                                const std::string& threadGuid,
                                                const MessageList& messages,
                                                ResultCallback<MessageList> done);
  static RoutineHandle PostMessengerStatus(Component& owner, const std::string& appId,
                                           const std::string& username,
                                           const MessageStatusList& statuses,
                                           ResultCallback<MessageStatusList> done);
};

}  // namespace VostDigital::TavioStudio
