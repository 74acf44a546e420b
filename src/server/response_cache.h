/*
 * Gives each server operation a typed place for its last answer, while the mutable content lives
 * elsewhere. The slots are empty constants: a slot's address is the key under which
 * ResponseSlotContent::Of finds a type-erased record and its blank flag. Deriving classes write
 * through Store, which takes the record type from the slot, so the cast back in
 * ResponseSlot::operator() meets the type that was put in. Readers call the slot for the record,
 * and isBlank() to learn whether a successful answer was worth keeping.
 */
#pragma once

#include <memory>
#include <utility>

#include "server/account_records.h"
#include "server/file_records.h"
#include "server/response_slot.h"

namespace VostDigital::TavioStudio {

// The records of the slots. A file that reads one includes its model.
struct ActivityCollection;
struct AppData;
struct AppPrefsData;
struct AppStatsData;
struct DownloadPointsCollection;
struct I18n;
struct NodeCollection;
struct NodesNotAllowedCollection;
struct NodesNotAllowedTuteeCollection;
struct NodeTagsCollection;
struct NotificationData;
struct NotificationStatusCollection;
struct PageCollection;
struct PageData;
struct PlayerPrefsByNodeData;
struct PlayerPrefsData;
struct PlayerTeamData;
struct PlayerTeamEventsData;
struct ProgressNodeCollection;
struct ProgressObjectCollection;
struct TemplatePrefsData;

// The last answer of each operation: null at first and after a failure. Read a slot in the
// operation's callback, as in RuntimeServerManager::appResponse(). A later call puts a new record
// there and leaves the one that was taken alone.
class ResponseCache : public AccountRecords, public FileRecords {
 public:
  // Use a slot in place or by reference. A copy, as in `auto slot = ResponseCache::appResponse`,
  // has an address of its own and so no longer names this content.
  static constexpr ResponseSlot<LoginResponseObject> loginResponse{};
  static constexpr ResponseSlot<RegisterResponseObject> registerResponse{};
  static constexpr ResponseSlot<RecoverTokenResponseObject> recoverResponse{};
  static constexpr ResponseSlot<RegisterTuteeResponse> registerTuteeResponse{};
  static constexpr ResponseSlot<PlayerInfoResponseObject> playerInfoResponse{};
  static constexpr ResponseSlot<PingDataResponseObject> pingDataResponse{};
  static constexpr ResponseSlot<AppData> appResponse{};
  static constexpr ResponseSlot<PageData> pageResponse{};
  static constexpr ResponseSlot<AppStatsData> appStatsResponse{};
  // Shares its record type with appStatsResponse but not its address, so an answer for the tutee
  // does not replace the player's. The other pairs of one type, such as get and post, are kept
  // apart in the same way.
  static constexpr ResponseSlot<AppStatsData> appStatsTuteeResponse{};
  static constexpr ResponseSlot<NodeCollection> nodesResponse{};
  static constexpr ResponseSlot<PageCollection> pagesResponse{};
  static constexpr ResponseSlot<NodesNotAllowedCollection> nodesNotAllowedResponse{};
  static constexpr ResponseSlot<NodesNotAllowedTuteeCollection> nodesNotAllowedTuteeResponse{};
  static constexpr ResponseSlot<ActivityCollection> postActivityResponse{};
  static constexpr ResponseSlot<ActivityCollection> postActivityTuteeResponse{};
  static constexpr ResponseSlot<ActivityCollection> getActivitiesResponse{};
  static constexpr ResponseSlot<ActivityCollection> getActivitiesTuteeResponse{};
  static constexpr ResponseSlot<ProgressNodeCollection> getProgressNodeResponse{};
  static constexpr ResponseSlot<ProgressNodeCollection> postProgressNodeResponse{};
  static constexpr ResponseSlot<ProgressObjectCollection> getProgressObjectResponse{};
  static constexpr ResponseSlot<ProgressObjectCollection> postProgressObjectResponse{};
  static constexpr ResponseSlot<DownloadPointsCollection> getAppDownloadNodesResponse{};
  static constexpr ResponseSlot<PlayerPrefsData> getPlayerPrefsResponse{};
  static constexpr ResponseSlot<PlayerPrefsData> getPlayerPrefsTuteeResponse{};
  static constexpr ResponseSlot<PlayerPrefsData> postPlayerPrefsResponse{};
  static constexpr ResponseSlot<PlayerPrefsData> postPlayerPrefsTuteeResponse{};
  static constexpr ResponseSlot<AppPrefsData> getAppPrefsResponse{};
  static constexpr ResponseSlot<TuteesResponse> getTutorTuteesResponse{};
  static constexpr ResponseSlot<NotificationData> getNotificationsResponse{};
  static constexpr ResponseSlot<NotificationStatusCollection> postNotificationStatusResponse{};
  static constexpr ResponseSlot<FileUploadResponse> postFileUploadResponse{};
  static constexpr ResponseSlot<TemplatePrefsData> getTemplatePrefsResponse{};
  static constexpr ResponseSlot<PlayerPrefsByNodeData> getPlayerPrefsByNodeResponse{};
  static constexpr ResponseSlot<PlayerPrefsByNodeData> postPlayerPrefsByNodeResponse{};
  static constexpr ResponseSlot<PlayerPrefsByNodeData> getPlayerPrefsTuteeByNodeResponse{};
  static constexpr ResponseSlot<PlayerPrefsByNodeData> postPlayerPrefsTuteeByNodeResponse{};
  static constexpr ResponseSlot<PlayerTeamData> getPlayerTeamsResponse{};
  static constexpr ResponseSlot<PlayerTeamEventsData> getPlayerTeamsEventsResponse{};
  static constexpr ResponseSlot<NodeTagsCollection> getNodesTagsResponse{};
  static constexpr ResponseSlot<I18n> getI18nResponse{};

  // True for a record that is of no use without items, and has none.
  static bool LacksContent(const PageCollection& pages);
  static bool LacksContent(const I18n& texts);
  // Catches every record type without an overload of its own, so such a record is blank only when
  // the answer had no body. The plain overloads win for exactly PageCollection and I18n; a type
  // derived from either would land here, because the template matches it without a conversion.
  static bool LacksContent(const auto&) { return false; }

  // Clears every slot but loginResponse.
  static void ResetAllResponses();
  // From now on requests carry this answer's access token.
  static void SetCachedLoginResponse(std::shared_ptr<LoginResponseObject> response);

 protected:
  // Replaces record and flag together, so the flag of an earlier answer never outlives its record.
  // The slot must come in by reference, since its address is the key.
  template <class Record>
  static void Store(const ResponseSlot<Record>& slot, std::shared_ptr<Record> record,
                    bool hadBody = true) {
    // Worked out before the move below, which leaves `record` null. A null record gives false, so
    // isBlank() being false does not mean that there is a record: test the record first. With
    // hadBody false any record is blank, and LacksContent is not asked.
    const bool isBlank = record && (!hadBody || LacksContent(*record));
    ResponseSlotContent::Of(&slot) = {std::move(record), isBlank};
  }
};

}  // namespace VostDigital::TavioStudio
