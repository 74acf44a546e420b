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
  // Names a slot by its own address. What the slot holds belongs to the runtime.
  template <class Record>
  using Slot = ResponseSlot<Record>;

  static constexpr Slot<LoginResponseObject> loginResponse{};
  static constexpr Slot<RegisterResponseObject> registerResponse{};
  static constexpr Slot<RecoverTokenResponseObject> recoverResponse{};
  static constexpr Slot<RegisterTuteeResponse> registerTuteeResponse{};
  static constexpr Slot<PlayerInfoResponseObject> playerInfoResponse{};
  static constexpr Slot<PingDataResponseObject> pingDataResponse{};
  static constexpr Slot<AppData> appResponse{};
  static constexpr Slot<PageData> pageResponse{};
  static constexpr Slot<AppStatsData> appStatsResponse{};
  static constexpr Slot<AppStatsData> appStatsTuteeResponse{};
  static constexpr Slot<NodeCollection> nodesResponse{};
  static constexpr Slot<PageCollection> pagesResponse{};
  static constexpr Slot<NodesNotAllowedCollection> nodesNotAllowedResponse{};
  static constexpr Slot<NodesNotAllowedTuteeCollection> nodesNotAllowedTuteeResponse{};
  static constexpr Slot<ActivityCollection> postActivityResponse{};
  static constexpr Slot<ActivityCollection> postActivityTuteeResponse{};
  static constexpr Slot<ActivityCollection> getActivitiesResponse{};
  static constexpr Slot<ActivityCollection> getActivitiesTuteeResponse{};
  static constexpr Slot<ProgressNodeCollection> getProgressNodeResponse{};
  static constexpr Slot<ProgressNodeCollection> postProgressNodeResponse{};
  static constexpr Slot<ProgressObjectCollection> getProgressObjectResponse{};
  static constexpr Slot<ProgressObjectCollection> postProgressObjectResponse{};
  static constexpr Slot<DownloadPointsCollection> getAppDownloadNodesResponse{};
  static constexpr Slot<PlayerPrefsData> getPlayerPrefsResponse{};
  static constexpr Slot<PlayerPrefsData> getPlayerPrefsTuteeResponse{};
  static constexpr Slot<PlayerPrefsData> postPlayerPrefsResponse{};
  static constexpr Slot<PlayerPrefsData> postPlayerPrefsTuteeResponse{};
  static constexpr Slot<AppPrefsData> getAppPrefsResponse{};
  static constexpr Slot<TuteesResponse> getTutorTuteesResponse{};
  static constexpr Slot<NotificationData> getNotificationsResponse{};
  static constexpr Slot<NotificationStatusCollection> postNotificationStatusResponse{};
  static constexpr Slot<FileUploadResponse> postFileUploadResponse{};
  static constexpr Slot<TemplatePrefsData> getTemplatePrefsResponse{};
  static constexpr Slot<PlayerPrefsByNodeData> getPlayerPrefsByNodeResponse{};
  static constexpr Slot<PlayerPrefsByNodeData> postPlayerPrefsByNodeResponse{};
  static constexpr Slot<PlayerPrefsByNodeData> getPlayerPrefsTuteeByNodeResponse{};
  static constexpr Slot<PlayerPrefsByNodeData> postPlayerPrefsTuteeByNodeResponse{};
  static constexpr Slot<PlayerTeamData> getPlayerTeamsResponse{};
  static constexpr Slot<PlayerTeamEventsData> getPlayerTeamsEventsResponse{};
  static constexpr Slot<NodeTagsCollection> getNodesTagsResponse{};
  static constexpr Slot<I18n> getI18nResponse{};

  // True for a record that is of no use without items, and has none.
  static bool LacksContent(const PageCollection& pages);
  static bool LacksContent(const I18n& texts);
  static bool LacksContent(const auto&) { return false; }

  // Clears every slot but loginResponse.
  static void ResetAllResponses();
  // From now on requests carry this answer's access token.
  static void SetCachedLoginResponse(std::shared_ptr<LoginResponseObject> response);

 protected:
  template <class Record>
  static void Store(const Slot<Record>& slot, std::shared_ptr<Record> record, bool hadBody = true) {
    const bool isBlank = record && (!hadBody || LacksContent(*record));
    ResponseSlotContent::Of(&slot) = {std::move(record), isBlank};
  }
};

}  // namespace VostDigital::TavioStudio
