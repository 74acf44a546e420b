#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/endpoint_paths.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio {

// Chooses the server and builds its addresses. Nothing here sends anything.
class BaseServerConnectionManager : public EndpointPaths {
 public:
  // Settings of the build.
  static const std::string_view HostDevelopmentURL, HostHomologURL, HostProductionURL;

  // When not empty, it is used in every environment.
  static const std::string& customServerHost();
  static void setCustomServerHost(std::string host);
  static AppState::Environment environment();
  static void setEnvironment(AppState::Environment environment);
  // Each that is not empty replaces the built-in host of its environment.
  static void SetCustomHostsURL(std::string development, std::string homolog,
                                std::string production);
  static std::string GetHostURL();

  // Percent-encodes a text so that it stays one segment of a path, be it "a/b" or "..".
  static std::string Segment(std::string_view text);

  static std::string GetGeneralGetDownloadURL(const std::string& fileHash) {
    return Address(GeneralGetDownloadEndpoint, fileHash);
  }
  static std::string GetPlayerGetDownloadURL(const std::string& fileHash) {
    return Address(PlayerGetDownloadEndpoint, fileHash);
  }
  static std::string GetPlayerGetDownloadDataURL(const std::string& fileHash) {
    return Address(PlayerGetDownloadDataEndpoint, fileHash);
  }
  static std::string GetPlayerGetStreamURL(const std::string& fileHash) {
    return Address(PlayerGetStreamEndpoint, fileHash);
  }
  static std::string GetPlayerGetInfoURL() { return Address(PlayerGetInfoEndpoint); }
  static std::string GetServerPingUrl() { return Address(PlayerGetPing); }

 protected:
  // The addresses of a file in the local store and in the packed one.
  static std::string StoredFileAddress(const std::string& fileHash, const std::string& contentType);
  static std::string PackedFileAddress(const std::string& fileHash, const std::string& contentType);

  static std::string GetServerPostLoginURL() { return Address(ServerPostLoginEndpoint); }
  static std::string GetServerGetCompaniesURL() { return Address(ServerGetCompaniesEndpoint); }
  static std::string GetServerGetProjectsURL(const std::string& companyId) {
    return Address(ServerGetProjectsEndpoint, companyId);
  }
  static std::string GetServerGetAppsURL(const std::string& projectId) {
    return Address(ServerGetAppsEndpoint, projectId);
  }
  static std::string GetServerGetTemplatesURL(const std::string& projectId) {
    return Address(ServerGetTemplatesEndpoint, projectId);
  }
  static std::string GetServerGetTemplateURL(std::uint64_t templateId) {
    return Address(ServerGetTemplateEndpoint, templateId);
  }
  static std::string GetServerPutTemplateURL(std::uint64_t templateId) {
    return Address(ServerPutTemplateEndpoint, templateId);
  }
  static std::string GetServerPostSceneURL() { return Address(ServerPostSceneEndpoint); }
  static std::string GetServerPutDryRunURL(std::uint64_t templateId) {
    return Address(ServerPutDryRunEndpoint, templateId);
  }
  static std::string GetPlayerPostLoginURL() { return Address(PlayerPostLoginEndpoint); }
  static std::string GetPlayerRecoverTokenURL() { return Address(PlayerRecoverTokenEndpoint); }
  static std::string GetPlayerPostRegisterPlayerURL(const std::string& appId) {
    return Address(PlayerPostRegisterPlayerEndpoint, appId);
  }
  static std::string GetPlayerPostExternalRegisterURL() {
    return Address(PlayerPostExternalRegisterEndpoint);
  }
  static std::string GetPlayerPostExternalProxyURL() {
    return Address(PlayerPostExternalProxyEndpoint);
  }
  static std::string GetPlayerPostRegisterTuteeURL() {
    return Address(PlayerPostRegisterTuteeEndpoint);
  }
  static std::string GetPlayerPostArchiveTuteeURL() {
    return Address(PlayerPostArchiveTuteeEndpoint);
  }
  static std::string GetPlayerGetTutorTuteesURL(const std::string& appId,
                                                const std::string& username) {
    return Address(PlayerGetTutorTuteesEndpoint, appId, username);
  }
  static std::string GetPlayerGetAppURL(const std::string& appId) {
    return Address(PlayerGetAppEndpoint, appId);
  }
  static std::string GetPlayerGetAppStatsURL(const std::string& appId,
                                             const std::string& languageCode,
                                             const std::string& username) {
    return Address(PlayerGetAppStatsEndpoint, appId, languageCode, username);
  }
  static std::string GetPlayerGetNodesURL(const std::string& appId, const std::string& languageCode,
                                          const std::string& username) {
    return Address(PlayerGetNodesEndpoint, appId, languageCode, username);
  }
  static std::string GetPlayerGetNodesNotAllowedURL(const std::string& appId,
                                                    const std::string& username) {
    return Address(PlayerGetNodesNotAllowedEndpoint, appId, username);
  }
  static std::string GetPlayerGetPagesURL(const std::string& appId, const std::string& languageCode,
                                          const std::string& /*username*/) {
    return Address(PlayerGetPagesEndpoint, appId, languageCode);
  }
  static std::string GetPlayerGetPageURL(std::uint64_t pageId) {
    return Address(PlayerGetPageEndpoint, pageId);
  }
  static std::string GetPlayerGetPageByNodeURL(std::uint64_t nodeId,
                                               const std::string& languageCode) {
    return Address(PlayerGetPageByNodeEndpoint, nodeId, languageCode);
  }
  static std::string GetPlayerPostInfoURL() { return Address(PlayerPostInfoEndpoint); }
  static std::string GetPlayerGetAppDownloadNodesURL(const std::string& appId) {
    return Address(PlayerGetAppDownloadNodesEndpoint, appId);
  }
  static std::string GetPlayerGetActivityURL(const std::string& appId,
                                             const std::string& username) {
    return Address(PlayerGetActivityEndpoint, appId, username);
  }
  static std::string GetPlayerPostActivityURL() { return Address(PlayerPostActivityEndpoint); }
  static std::string GetPlayerGetProgressNodeURL(const std::string& appId,
                                                 const std::string& username) {
    return Address(PlayerGetProgressNodeEndpoint, appId, username);
  }
  static std::string GetPlayerPostProgressNodeURL() {
    return Address(PlayerPostProgressNodeEndpoint);
  }
  static std::string GetPlayerGetProgressObjectURL(const std::string& appId,
                                                   const std::string& username) {
    return Address(PlayerGetProgressObjectEndpoint, appId, username);
  }
  static std::string GetPlayerPostProgressObjectURL() {
    return Address(PlayerPostProgressObjectEndpoint);
  }
  static std::string GetPlayerPostPlayerPrefsURL(const std::string& username) {
    return Address(PlayerPostPlayerPrefsEndpoint, username);
  }
  static std::string GetPlayerGetPlayerPrefsURL(const std::string& username) {
    return Address(PlayerGetPlayerPrefsEndpoint, username);
  }
  static std::string GetPlayerPostPlayerPrefsByNodeURL(const std::string& username) {
    return Address(PlayerPostPlayerPrefsByNodeEndpoint, username);
  }
  static std::string GetPlayerGetPlayerPrefsByNodeURL(const std::string& username) {
    return Address(PlayerGetPlayerPrefsByNodeEndpoint, username);
  }
  static std::string GetPlayerGetAppPrefsURL(const std::string& appId) {
    return Address(PlayerGetAppsPrefsEndpoint, appId);
  }
  static std::string GetPlayerGetNotificationsURL(const std::string& appId,
                                                  const std::string& languageCode,
                                                  const std::string& username,
                                                  std::uint32_t lastNotificationId) {
    return Address(PlayerGetNotificationsEndpoint, appId, languageCode, username,
                   lastNotificationId);
  }
  static std::string GetPlayerPostNotificationStatusURL(const std::string& appId,
                                                        const std::string& username) {
    return Address(PlayerPostNotificationEndpoint, appId, username);
  }
  static std::string GetPlayerPostPushTokenURL() { return Address(PlayerPostPushTokenEndpoint); }
  static std::string GetPlayerPostExceptionURL(const std::string& appId,
                                               const std::string& username) {
    return Address(PlayerPostExceptionEndpoint, appId, username);
  }
  static std::string GetPlayerPostFileUploadURL() { return Address(PlayerPostFileUploadEndpoint); }
  static std::string GetPlayerPostSendMailURL() { return Address(PlayerPostSendMailEndpoint); }
  static std::string GetPlayerGetPictureURL() { return Address(PlayerGetPictureEndpoint); }
  static std::string GetPlayerPostPictureUploadURL() {
    return Address(PlayerPostPictureUploadEndpoint);
  }
  static std::string GetPlayerDeletePictureURL() { return Address(PlayerDeletePictureEndpoint); }
  static std::string GetPlayerGetTemplatePrefsURL(const std::string& appId) {
    return Address(PlayerGetTemplatePrefsEndpoint, appId);
  }
  static std::string GetPlayerPutTemplatePrefsURL(const std::string& appId) {
    return Address(PlayerPutTemplatePrefsEndpoint, appId);
  }
  static std::string GetPlayerGetPlayerTeamsURL() { return Address(PlayerGetPlayerTeamsEndpoint); }
  static std::string GetPlayerGetNodesTagsURL(const std::string& appId) {
    return Address(PlayerGetNodesTagsEndpoint, appId);
  }
  static std::string GetPlayerGetPlayerTeamsEventsURL() {
    return Address(PlayerGetPlayerTeamsEventsEndpoint);
  }
  static std::string GetPlayerGetI18nURL(const std::string& languageCode) {
    return Address(PlayerGetI18nEndpoint, languageCode);
  }
  static std::string GetPlayerGetMessagesURL(const std::string& appId, const std::string& username,
                                             std::uint32_t lastMessageId) {
    return Address(PlayerGetMessagesEndpoint, appId, username, lastMessageId);
  }
  static std::string GetPlayerPostCreateThreadURL() {
    return Address(PlayerPostCreateThreadEndpoint);
  }
  static std::string GetPlayerPostAddParticipantsURL() {
    return Address(PlayerPostAddParticipantsEndpoint);
  }
  static std::string GetPlayerPostNewMessagesURL() {
    return Address(PlayerPostNewMessagesEndpoint);
  }
  static std::string GetPlayerPostMessageStatusURL() {
    return Address(PlayerPostMessageStatusEndpoint);
  }
  static std::string GetQueltPostRegisterPlayerURL() {
    return Address(QueltPostRegisterPlayerEndpoint);
  }

 private:
  static std::string Segment(std::uint64_t number) { return std::to_string(number); }
  static std::string Fill(Path path, const std::vector<std::string>& segments);
  static std::string Address(Path path, const auto&... arguments) {
    return GetHostURL() + Fill(path, {Segment(arguments)...});
  }
};

}  // namespace VostDigital::TavioStudio
