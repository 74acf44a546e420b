#include "server/content_endpoints.h"

#include "foundation/io_utils.h"
#include "foundation/model/app_data.h"
#include "foundation/model/app_stats_data.h"
#include "foundation/model/downloads.h"
#include "foundation/model/i18n.h"
#include "foundation/model/node_access.h"
#include "foundation/model/node_collection.h"
#include "foundation/model/page_data.h"
#include "foundation/model/preferences.h"

namespace VostDigital::TavioStudio {
namespace {

std::string PackedAddress(std::string_view appId, std::string_view file) {
  return AppState::GetPackedAssetsPathPrefix() +
         IOUtils::CombinePaths({AppState::GetAppPackedAssetsPath(appId), file});
}

std::string PackedAddress(std::string_view appId, std::string_view languageCode,
                          std::string_view file) {
  return AppState::GetPackedAssetsPathPrefix() +
         AppState::GetLanguageFilePath(AppState::GetAppPackedAssetsPath(appId), languageCode, file);
}

}  // namespace

RoutineHandle ContentEndpoints::GetAppFromServer(Component& owner, const std::string& appId,
                                                 ErrorCallback done) {
  return GetApp(owner, GetPlayerGetAppURL(appId), std::move(done));
}

RoutineHandle ContentEndpoints::GetAppFromInternal(Component& owner, const std::string& appId,
                                                   ErrorCallback done) {
  return GetApp(owner, PackedAddress(appId, AppState::FileNameAppData), std::move(done));
}

RoutineHandle ContentEndpoints::GetApp(Component& owner, const std::string& url,
                                       ErrorCallback done) {
  return Fetch(owner, {"GetApp", SendGetJsonWebRequest(url)}, appResponse, std::move(done));
}

RoutineHandle ContentEndpoints::GetAppPrefsFromServer(Component& owner, const std::string& appId,
                                                      ErrorCallback done) {
  return GetAppPrefs(owner, GetPlayerGetAppPrefsURL(appId), std::move(done));
}

RoutineHandle ContentEndpoints::GetAppPrefsFromInternal(Component& owner, const std::string& appId,
                                                        ErrorCallback done) {
  return GetAppPrefs(owner, PackedAddress(appId, AppState::FileNameAppPreferences),
                     std::move(done));
}

RoutineHandle ContentEndpoints::GetAppPrefs(Component& owner, const std::string& url,
                                            ErrorCallback done) {
  return Fetch(owner, {"GetAppPrefs", SendGetJsonWebRequest(url)}, getAppPrefsResponse,
               std::move(done));
}

RoutineHandle ContentEndpoints::GetNodesTagsFromServer(Component& owner, const std::string& appId,
                                                       ErrorCallback done) {
  return GetNodesTags(owner, GetPlayerGetNodesTagsURL(appId), std::move(done));
}

RoutineHandle ContentEndpoints::GetNodesTagsFromInternal(Component& owner, const std::string& appId,
                                                         ErrorCallback done) {
  return GetNodesTags(owner, PackedAddress(appId, AppState::FileNameNodesTags), std::move(done));
}

RoutineHandle ContentEndpoints::GetNodesTags(Component& owner, const std::string& url,
                                             ErrorCallback done) {
  return Fetch(owner, {"GetNodesTags", SendGetJsonWebRequest(url)}, getNodesTagsResponse,
               std::move(done));
}

RoutineHandle ContentEndpoints::GetTemplatePrefsFromServer(Component& owner,
                                                           const std::string& appId,
                                                           ErrorCallback done) {
  return GetTemplatePrefs(owner, GetPlayerGetTemplatePrefsURL(appId), std::move(done));
}

RoutineHandle ContentEndpoints::GetTemplatePrefsFromInternal(Component& owner,
                                                             const std::string& appId,
                                                             ErrorCallback done) {
  return GetTemplatePrefs(owner, PackedAddress(appId, AppState::FileNameTemplatePreferences),
                          std::move(done));
}

RoutineHandle ContentEndpoints::GetTemplatePrefs(Component& owner, const std::string& url,
                                                 ErrorCallback done) {
  return Fetch(owner, {"GetTemplatePrefs", SendGetJsonWebRequest(url)}, getTemplatePrefsResponse,
               std::move(done));
}

RoutineHandle ContentEndpoints::PutTemplatePrefs(Component& owner, const std::string& appId,
                                                 std::uint64_t pageNodeId,
                                                 const std::string& templateKey,
                                                 const std::string& pageNodeValue,
                                                 StatusCallback done) {
  const TemplatePrefsUpdateData body{pageNodeId, templateKey, pageNodeValue};
  return Send(owner,
              {"PutTemplatePrefs",
               SendPutJsonWebRequest(GetPlayerPutTemplatePrefsURL(appId), Json::Write(body))},
              std::move(done));
}

RoutineHandle ContentEndpoints::GetI18nFromServer(Component& owner, const std::string& languageCode,
                                                  ErrorCallback done) {
  return GetI18n(owner, GetPlayerGetI18nURL(languageCode), languageCode, std::move(done));
}

RoutineHandle ContentEndpoints::GetI18nFromInternal(Component& owner, const std::string& appId,
                                                    const std::string& languageCode,
                                                    ErrorCallback done) {
  return GetI18n(owner, PackedAddress(appId, languageCode, AppState::FileNameI18n), languageCode,
                 std::move(done));
}

RoutineHandle ContentEndpoints::GetI18n(Component& owner, const std::string& url,
                                        const std::string& /*languageCode*/, ErrorCallback done) {
  return Fetch(owner, {"GetI18n", SendGetJsonWebRequest(url)}, getI18nResponse, std::move(done));
}

RoutineHandle ContentEndpoints::GetPagesFromServer(Component& owner, const std::string& appId,
                                                   const std::string& languageCode,
                                                   const std::string& username,
                                                   ErrorCallback done) {
  return GetPages(owner, GetPlayerGetPagesURL(appId, languageCode, username), languageCode,
                  username, std::move(done));
}

RoutineHandle ContentEndpoints::GetPagesFromInternal(Component& owner, const std::string& appId,
                                                     const std::string& languageCode,
                                                     const std::string& username,
                                                     ErrorCallback done) {
  return GetPages(owner, PackedAddress(appId, languageCode, AppState::FileNamePages), languageCode,
                  username, std::move(done));
}

RoutineHandle ContentEndpoints::GetPages(Component& owner, const std::string& url,
                                         const std::string& /*languageCode*/,
                                         const std::string& /*username*/, ErrorCallback done) {
  return Fetch(owner, {"GetPages", SendGetJsonWebRequest(url)}, pagesResponse, std::move(done));
}

RoutineHandle ContentEndpoints::GetPage(Component& owner, std::uint64_t pageId,
                                        ErrorCallback done) {
  return Fetch(owner, {"GetPage", SendGetJsonWebRequest(GetPlayerGetPageURL(pageId))}, pageResponse,
               std::move(done));
}

RoutineHandle ContentEndpoints::GetPageByNode(Component& owner, std::uint64_t nodeId,
                                              const std::string& languageCode, ErrorCallback done) {
  return Fetch(
      owner,
      {"GetPageByNode", SendGetJsonWebRequest(GetPlayerGetPageByNodeURL(nodeId, languageCode))},
      pageResponse, std::move(done));
}

RoutineHandle ContentEndpoints::GetAppStats(Component& owner, const std::string& appId,
                                            const std::string& languageCode,
                                            const std::string& username,
                                            const std::string& tutorUsername, ErrorCallback done) {
  const std::string url = GetPlayerGetAppStatsURL(appId, languageCode, username);
  return Fetch(owner, {"GetAppStats", SendGetJsonWebRequest(url), username},
               tutorUsername.empty() ? appStatsResponse : appStatsTuteeResponse, std::move(done));
}

RoutineHandle ContentEndpoints::GetNodes(Component& owner, const std::string& appId,
                                         const std::string& languageCode,
                                         const std::string& username, ErrorCallback done) {
  const std::string url = GetPlayerGetNodesURL(appId, languageCode, username);
  return Fetch(owner, {"GetNodes", SendGetJsonWebRequest(url), username}, nodesResponse,
               std::move(done));
}

RoutineHandle ContentEndpoints::GetNodesNotAllowed(Component& owner, const std::string& appId,
                                                   const std::string& username,
                                                   const std::string& tutorUsername,
                                                   ErrorCallback done) {
  const std::string url = GetPlayerGetNodesNotAllowedURL(appId, username);
  Call call{"GetNodesNotAllowed", SendGetJsonWebRequest(url), username};
  if (tutorUsername.empty()) {
    return Fetch(owner, std::move(call), nodesNotAllowedResponse, std::move(done));
  }
  return Fetch(owner, std::move(call), nodesNotAllowedTuteeResponse, std::move(done));
}

RoutineHandle ContentEndpoints::GetAppDownloadNodes(Component& owner, const std::string& appId,
                                                    ErrorCallback done) {
  const std::string url = GetPlayerGetAppDownloadNodesURL(appId);
  return Fetch(owner, {"GetAppDownloadNodes", SendGetJsonWebRequest(url)},
               getAppDownloadNodesResponse, std::move(done));
}

}  // namespace VostDigital::TavioStudio
