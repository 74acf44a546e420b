#include "server/messenger_endpoints.h"

namespace VostDigital::TavioStudio {
namespace {

// Hands `done` one field of the answer.
template <class Record, class Field>
ResultCallback<Record> Handing(Field Record::* field, ResultCallback<Field> done) {
  return [field, done = std::move(done)](std::int64_t status, const std::string& error,
                                         const std::shared_ptr<Record>& answer) {
    if (done)
      done(status, error, answer ? std::shared_ptr<Field>(answer, &(*answer.*field)) : nullptr);
  };
}

}  // namespace

RoutineHandle MessengerEndpoints::GetMessengerThreads(Component& owner, const std::string& appId,
                                                      const std::string& username,
                                                      std::uint32_t lastMessageId,
                                                      ResultCallback<ThreadList> done) {
  const std::string url = GetPlayerGetMessagesURL(appId, username, lastMessageId);
  return Ask<MessengerData>(owner, {"GetMessengerThreads", SendGetJsonWebRequest(url), username},
                            Handing(&MessengerData::threads, std::move(done)));
}

RoutineHandle MessengerEndpoints::PostMessengerCreateThread(Component& owner,
                                                            const ThreadData& thread,
                                                            ResultCallback<ThreadData> done) {
  const std::string url = GetPlayerPostCreateThreadURL();
  return Ask<ThreadData>(
      owner, {"PostMessengerCreateThread", SendPostJsonWebRequest(url, Json::Write(thread))},
      std::move(done));
}

RoutineHandle MessengerEndpoints::PostMessengerAddThreadParticipants(
    Component& owner, const std::string& appId, const std::string& threadGuid,
    const std::vector<std::string>& usernames, ResultCallback<std::vector<std::string>> done) {
  const std::string url = GetPlayerPostAddParticipantsURL();
  const ParticipantsCollection body{appId, threadGuid, usernames};
  return Ask<ParticipantsCollection>(
      owner, {"PostMessengerAddThreadParticipants", SendPostJsonWebRequest(url, Json::Write(body))},
      Handing(&ParticipantsCollection::appPlayers, std::move(done)));
}

RoutineHandle MessengerEndpoints::PostMessengerNewMessages(Component& owner,
                                                           const std::string& appId,
                                                           const std::string& threadGuid,
                                                           const MessageList& messages,
                                                           ResultCallback<MessageList> done) {
  const std::string url = GetPlayerPostNewMessagesURL();
  const NewMessagesCollection body{{appId, threadGuid}, messages};
  return Ask<NewMessagesCollection>(
      owner, {"PostMessengerNewMessages", SendPostJsonWebRequest(url, Json::Write(body))},
      Handing(&NewMessagesCollection::messages, std::move(done)));
}

RoutineHandle MessengerEndpoints::PostMessengerStatus(Component& owner, const std::string& appId,
                                                      const std::string& username,
                                                      const MessageStatusList& statuses,
                                                      ResultCallback<MessageStatusList> done) {
  const std::string url = GetPlayerPostMessageStatusURL();
  const MessageStatusCollection body{appId, username, statuses};
  return Ask<MessageStatusCollection>(
      owner, {"PostMessengerStatus", SendPostJsonWebRequest(url, Json::Write(body))},
      Handing(&MessageStatusCollection::messages, std::move(done)));
}

}  // namespace VostDigital::TavioStudio
