/*
 * Builds the address and JSON body for each request about a learner's records and hands them to
 * the request code of the base class. Fetch is given the slot that takes the answer; Send, used
 * for exceptions, has none. The callbacks carry only an error, or a status and an error, so
 * callers read the answer from the slot. Where a tutor's name is a parameter, it chooses between
 * two slots and does not go into the request. Bodies are written to JSON before the routine
 * starts, so the caller's collection is not needed afterwards.
 */
#include "server/learner_endpoints.h"

#include "engine/core/log.h"
#include "foundation/model/activities.h"
#include "foundation/model/notifications.h"
#include "foundation/model/teams.h"
#include "server/log_privacy.h"

namespace VostDigital::TavioStudio {

// The request asks for the records of `username` in both cases. A tutor who looks at a learner
// passes the learner's name there and their own as `tutorUsername`.
RoutineHandle LearnerEndpoints::GetActivities(Component& owner, const std::string& appId,
                                              const std::string& username,
                                              const std::string& tutorUsername,
                                              ErrorCallback done) {
  const std::string url = GetPlayerGetActivityURL(appId, username);
  // The name goes along as the third item of the call when it is part of the address, and is left
  // out when it is not. AddressForLog can hide a name in an address only if it is told which one.
  // Keep the two together when adding a request.
  return Fetch(owner, {"GetActivities", SendGetJsonWebRequest(url), username},
               tutorUsername.empty() ? getActivitiesResponse : getActivitiesTuteeResponse,
               std::move(done));
}

RoutineHandle LearnerEndpoints::PostActivity(Component& owner, const std::string& tutorUsername,
                                             const ActivityCollection& activities,
                                             StatusCallback done) {
  // Written once, so the text in the log and the text that is posted come from the same state of
  // the collection.
  const std::string json = Json::Write(activities);
  // The records can hold names and other private text, so the JSON passes through WithoutSecrets
  // before it is logged. The request gets it unchanged.
  Log::Message("this is the json response before post...... {}", WithoutSecrets(json));
  // Chosen once and used twice, by the wrapper and by Fetch, so that the answer logged is read
  // from the slot that was filled. With an empty `tutorUsername` that is postActivityResponse,
  // with "kim" it is postActivityTuteeResponse.
  const auto& slot = tutorUsername.empty() ? postActivityResponse : postActivityTuteeResponse;
  // The slot is captured by reference, and the wrapper runs after this function has returned. That
  // works because a static method can name the slot only if it is not part of an object or a
  // local, so it outlasts the call.
  StatusCallback report = [&slot, done = std::move(done)](std::int64_t status,
                                                          const std::string& error) {
    // Without an answer there is nothing to log, but `done` is told the status and the error all
    // the same.
    if (const auto answer = slot()) {
      Log::Message("this is the json response after post...... {}",
                   WithoutSecrets(Json::Write(*answer)));
    }
    if (done) done(status, error);
  };
  return Fetch(owner, {"PostActivity", SendPostJsonWebRequest(GetPlayerPostActivityURL(), json)},
               slot, std::move(report));
}

// There is one slot whoever `username` is, so a reader of the answer has to know which learner was
// asked for.
RoutineHandle LearnerEndpoints::GetProgressNode(Component& owner, const std::string& appId,
                                                const std::string& username, ErrorCallback done) {
  const std::string url = GetPlayerGetProgressNodeURL(appId, username);
  return Fetch(owner, {"GetProgressNode", SendGetJsonWebRequest(url), username},
               getProgressNodeResponse, std::move(done));
}

// Neither app nor player is a parameter, unlike in GetProgressNode. The address therefore holds no
// name, and none is passed with the call.
RoutineHandle LearnerEndpoints::PostProgressNode(Component& owner,
                                                 const ProgressNodeCollection& progress,
                                                 StatusCallback done) {
  const std::string url = GetPlayerPostProgressNodeURL();
  return Fetch(owner, {"PostProgressNode", SendPostJsonWebRequest(url, Json::Write(progress))},
               postProgressNodeResponse, std::move(done));
}

// Works as GetProgressNode does, with an address and a slot of its own, so the two can be fetched
// side by side without mixing their answers.
RoutineHandle LearnerEndpoints::GetProgressObject(Component& owner, const std::string& appId,
                                                  const std::string& username, ErrorCallback done) {
  const std::string url = GetPlayerGetProgressObjectURL(appId, username);
  return Fetch(owner, {"GetProgressObject", SendGetJsonWebRequest(url), username},
               getProgressObjectResponse, std::move(done));
}

RoutineHandle LearnerEndpoints::PostProgressObject(Component& owner,
                                                   const ProgressObjectCollection& progress,
                                                   StatusCallback done) {
  const std::string url = GetPlayerPostProgressObjectURL();
  return Fetch(owner, {"PostProgressObject", SendPostJsonWebRequest(url, Json::Write(progress))},
               postProgressObjectResponse, std::move(done));
}

// Preferences are looked up by player alone: no app id goes into this address or into the three
// below that also deal with preferences.
RoutineHandle LearnerEndpoints::GetPlayerPrefs(Component& owner, const std::string& username,
                                               const std::string& tutorUsername,
                                               ErrorCallback done) {
  const std::string url = GetPlayerGetPlayerPrefsURL(username);
  return Fetch(owner, {"GetPlayerPrefs", SendGetJsonWebRequest(url), username},
               tutorUsername.empty() ? getPlayerPrefsResponse : getPlayerPrefsTuteeResponse,
               std::move(done));
}

// Even the answer to a post has a slot for the tutee. A tutor who saves for a learner thus leaves
// the answer about their own preferences as it was.
RoutineHandle LearnerEndpoints::PostPlayerPrefs(Component& owner, const std::string& username,
                                                const std::string& tutorUsername,
                                                const PlayerPrefsData& prefs, StatusCallback done) {
  const std::string url = GetPlayerPostPlayerPrefsURL(username);
  return Fetch(owner,
               {"PostPlayerPrefs", SendPostJsonWebRequest(url, Json::Write(prefs)), username},
               tutorUsername.empty() ? postPlayerPrefsResponse : postPlayerPrefsTuteeResponse,
               std::move(done));
}

// The preferences by node have their own addresses and four slots of their own, apart from those
// of the plain preferences.
RoutineHandle LearnerEndpoints::GetPlayerPrefsByNode(Component& owner, const std::string& username,
                                                     const std::string& tutorUsername,
                                                     ErrorCallback done) {
  const std::string url = GetPlayerGetPlayerPrefsByNodeURL(username);
  return Fetch(
      owner, {"GetPlayerPrefsByNode", SendGetJsonWebRequest(url), username},
      tutorUsername.empty() ? getPlayerPrefsByNodeResponse : getPlayerPrefsTuteeByNodeResponse,
      std::move(done));
}

RoutineHandle LearnerEndpoints::PostPlayerPrefsByNode(Component& owner, const std::string& username,
                                                      const std::string& tutorUsername,
                                                      const PlayerPrefsByNodeData& prefs,
                                                      StatusCallback done) {
  // The name is in the address here, so it is passed with the call as well, although this is a
  // post.
  const std::string url = GetPlayerPostPlayerPrefsByNodeURL(username);
  return Fetch(
      owner, {"PostPlayerPrefsByNode", SendPostJsonWebRequest(url, Json::Write(prefs)), username},
      tutorUsername.empty() ? postPlayerPrefsByNodeResponse : postPlayerPrefsTuteeByNodeResponse,
      std::move(done));
}

// `lastNotificationId` goes into the address as given. Nothing here remembers it, so the caller
// has to keep it from one request to the next.
RoutineHandle LearnerEndpoints::GetNotifications(Component& owner, const std::string& appId,
                                                 const std::string& languageCode,
                                                 const std::string& username,
                                                 std::uint32_t lastNotificationId,
                                                 ErrorCallback done) {
  const std::string url =
      GetPlayerGetNotificationsURL(appId, languageCode, username, lastNotificationId);
  return Fetch(owner, {"GetNotifications", SendGetJsonWebRequest(url), username},
               getNotificationsResponse, std::move(done));
}

// Reports only an error, where the posts of progress and preferences also report a status.
RoutineHandle LearnerEndpoints::PostNotificationStatus(Component& owner, const std::string& appId,
                                                       const std::string& username,
                                                       const NotificationStatusCollection& statuses,
                                                       ErrorCallback done) {
  const std::string url = GetPlayerPostNotificationStatusURL(appId, username);
  return Fetch(
      owner,
      {"PostNotificationStatus", SendPostJsonWebRequest(url, Json::Write(statuses)), username},
      postNotificationStatusResponse, std::move(done));
}

// No name is in the address and so none is passed with the call. The same holds for the events
// below.
RoutineHandle LearnerEndpoints::GetPlayerTeams(Component& owner, ErrorCallback done) {
  return Fetch(owner, {"GetPlayerTeams", SendGetJsonWebRequest(GetPlayerGetPlayerTeamsURL())},
               getPlayerTeamsResponse, std::move(done));
}

RoutineHandle LearnerEndpoints::GetPlayerTeamsEvents(Component& owner, ErrorCallback done) {
  const std::string url = GetPlayerGetPlayerTeamsEventsURL();
  return Fetch(owner, {"GetPlayerTeamsEvents", SendGetJsonWebRequest(url)},
               getPlayerTeamsEventsResponse, std::move(done));
}

RoutineHandle LearnerEndpoints::PostException(Component& owner, const std::string& appId,
                                              const std::string& username,
                                              const std::string& message, ErrorCallback done) {
  const std::string url = GetPlayerPostExceptionURL(appId, username);
  // Wraps the message in an object, so the text is escaped once more. A message that is itself
  // JSON, such as {"message":"x"}, is posted as {"message":"{\"message\":\"x\"}"} and has to be
  // parsed twice by its reader.
  const ExceptionData body{message};
  // Send takes no slot: whatever the server answers, the caller learns only of an error.
  return Send(owner, {"PostException", SendPostJsonWebRequest(url, Json::Write(body)), username},
              std::move(done));
}

}  // namespace VostDigital::TavioStudio
