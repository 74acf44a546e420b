/*
 * Declares the requests for a learner's activities, progress, preferences, notifications and
 * teams, together with the two records used to report a failure. Each method starts a routine on
 * `owner` and returns its handle at once; the result comes later. The callback tells how the
 * request went, and the answer itself is read from a slot of the base class. Methods are static,
 * so callers share those slots.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/fields.h"
#include "foundation/model/preferences.h"
#include "foundation/model/progress.h"
#include "server/request_job.h"

namespace VostDigital::TavioStudio {

// The name is enough here because only shared pointers to it are held. Code that creates an answer
// or looks into one needs the full type.
struct ActivityAnswer;

// The learner's records. A collection is posted whole, as it is at the call. A tutor's name only
// sends the answer to the tutee's slot.
class LearnerEndpoints : public RequestJob {
 public:
  // The body of PostException. The message may be plain text or JSON written out as text.
  struct ExceptionData {
    std::string message;

    // The names listed here are also the keys in the JSON, so renaming a field changes what is
    // sent.
    JSON_FIELDS(message)
  };

  // What could not be posted. Its JSON is the message of an ExceptionData.
  struct CollectionsExceptionData {
    std::string message;
    // Held by pointer, unlike the items below, so copies of this record share the same answers.
    std::vector<std::shared_ptr<ActivityAnswer>> activityCollection;
    std::vector<ProgressNodeItem> progressNodeCollection;
    std::vector<ProgressObjectItem> progressObjectCollection;
    std::vector<PlayerPrefsItem> playerPrefsCollection;
    std::vector<PlayerPrefsByNodeItem> playerPrefsByNodeCollection;

    // A new collection has to be added to this list as well, or it stays out of the JSON.
    JSON_FIELDS(message, activityCollection, progressNodeCollection, progressObjectCollection,
                playerPrefsCollection, playerPrefsByNodeCollection)
  };

  // Pass an empty `tutorUsername` when learners fetch their own records.
  static RoutineHandle GetActivities(Component& owner, const std::string& appId,
                                     const std::string& username, const std::string& tutorUsername,
                                     ErrorCallback done);
  // `done` gets a status along with the error, as for the other posts of collections up to the
  // preferences.
  static RoutineHandle PostActivity(Component& owner, const std::string& tutorUsername,
                                    const ActivityCollection& activities, StatusCallback done);

  static RoutineHandle GetProgressNode(Component& owner, const std::string& appId,
                                       const std::string& username, ErrorCallback done);
  // The parameter holds the whole request; there is no separate app or player to pass.
  static RoutineHandle PostProgressNode(Component& owner, const ProgressNodeCollection& progress,
                                        StatusCallback done);
  static RoutineHandle GetProgressObject(Component& owner, const std::string& appId,
                                         const std::string& username, ErrorCallback done);
  static RoutineHandle PostProgressObject(Component& owner,
                                          const ProgressObjectCollection& progress,
                                          StatusCallback done);

  // `username` is the player whose preferences are read, also when a tutor asks.
  static RoutineHandle GetPlayerPrefs(Component& owner, const std::string& username,
                                      const std::string& tutorUsername, ErrorCallback done);
  // `prefs` is turned into JSON before this returns and need not be kept for the routine.
  static RoutineHandle PostPlayerPrefs(Component& owner, const std::string& username,
                                       const std::string& tutorUsername,
                                       const PlayerPrefsData& prefs, StatusCallback done);
  static RoutineHandle GetPlayerPrefsByNode(Component& owner, const std::string& username,
                                            const std::string& tutorUsername, ErrorCallback done);
  static RoutineHandle PostPlayerPrefsByNode(Component& owner, const std::string& username,
                                             const std::string& tutorUsername,
                                             const PlayerPrefsByNodeData& prefs,
                                             StatusCallback done);

  // The caller supplies the last id it knows, as it is not stored here.
  static RoutineHandle GetNotifications(Component& owner, const std::string& appId,
                                        const std::string& languageCode,
                                        const std::string& username,
                                        std::uint32_t lastNotificationId, ErrorCallback done);
  // App and player go into the address, the statuses into the body.
  static RoutineHandle PostNotificationStatus(Component& owner, const std::string& appId,
                                              const std::string& username,
                                              const NotificationStatusCollection& statuses,
                                              ErrorCallback done);

  // The access token names the player.
  static RoutineHandle GetPlayerTeams(Component& owner, ErrorCallback done);
  static RoutineHandle GetPlayerTeamsEvents(Component& owner, ErrorCallback done);

  // To report records that could not be posted, write a CollectionsExceptionData to JSON and pass
  // that as `message`.
  static RoutineHandle PostException(Component& owner, const std::string& appId,
                                     const std::string& username, const std::string& message,
                                     ErrorCallback done);
};

}  // namespace VostDigital::TavioStudio
