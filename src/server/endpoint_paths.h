#pragma once

#include <string_view>

namespace VostDigital::TavioStudio {

// The server's paths. BaseServerConnectionManager has a builder for each, which fills the gaps.
struct EndpointPaths {
  using Path = std::string_view;

  static constexpr Path GeneralGetDownloadEndpoint = "/tavio/download/{0}";
  static constexpr Path ServerPostLoginEndpoint = "/tavio/api/login";
  static constexpr Path ServerGetCompaniesEndpoint = "/tavio/api/v1/companies";
  static constexpr Path ServerGetProjectsEndpoint = "/tavio/api/v1/projects/{0}";
  static constexpr Path ServerGetAppsEndpoint = "/tavio/api/v1/apps/{0}";
  static constexpr Path ServerGetTemplatesEndpoint = "/tavio/api/v1/templates/{0}";
  static constexpr Path ServerGetTemplateEndpoint = "/tavio/api/v1/template/{0}";
  static constexpr Path ServerPutTemplateEndpoint = "/tavio/api/v1/template/{0}";
  static constexpr Path ServerPostSceneEndpoint = "/tavio/api/v1/template/upload";
  static constexpr Path ServerPutDryRunEndpoint = "/tavio/api/v1/template/dryrun/{0}";
  static constexpr Path PlayerPostLoginEndpoint = "/tavio/player/v3/login";
  static constexpr Path PlayerRecoverTokenEndpoint = "/tavio/player/recover-token";
  static constexpr Path PlayerPostRegisterPlayerEndpoint = "/tavio/player/v2/register/{0}";
  static constexpr Path PlayerPostExternalRegisterEndpoint = "/tavio/player/v2/external/register";
  static constexpr Path PlayerPostExternalProxyEndpoint = "/tavio/player/v2/external/proxy";
  static constexpr Path PlayerPostRegisterTuteeEndpoint = "/tavio/player/v2/tutor/student";
  static constexpr Path PlayerPostArchiveTuteeEndpoint = "/tavio/player/v2/tutor/student-archive";
  static constexpr Path PlayerGetTutorTuteesEndpoint = "/tavio/player/v2/tutor/students/{0}/{1}";
  static constexpr Path PlayerGetAppEndpoint = "/tavio/player/app/{0}";
  static constexpr Path PlayerGetAppStatsEndpoint = "/tavio/player/appstatsbylang/{0}/{1}/{2}";
  static constexpr Path PlayerGetNodesEndpoint = "/tavio/player/nodes/{0}/{1}/{2}";
  static constexpr Path PlayerGetNodesNotAllowedEndpoint =
      "/tavio/player/v2/nodes-not-allowed/{0}/{1}";
  static constexpr Path PlayerGetPagesEndpoint = "/tavio/player/v2/pages/{0}/{1}";
  static constexpr Path PlayerGetPageEndpoint = "/tavio/player/page/{0}";
  static constexpr Path PlayerGetPageByNodeEndpoint = "/tavio/player/page-by-node/{0}/{1}";
  static constexpr Path PlayerGetDownloadEndpoint = "/tavio/player/download/{0}";
  static constexpr Path PlayerGetDownloadDataEndpoint = "/tavio/player/v2/download-data/{0}";
  static constexpr Path PlayerGetStreamEndpoint = "/tavio/player/stream/{0}";
  static constexpr Path PlayerGetInfoEndpoint = "/tavio/player/v2/info";
  static constexpr Path PlayerPostInfoEndpoint = "/tavio/player/v2/updateprofile";
  static constexpr Path PlayerGetAppDownloadNodesEndpoint = "/tavio/player/appdownloadnodes/{0}";
  static constexpr Path PlayerGetActivityEndpoint = "/tavio/player/activity/answers/{0}/{1}";
  static constexpr Path PlayerPostActivityEndpoint = "/tavio/player/activity/answer";
  static constexpr Path PlayerGetProgressNodeEndpoint = "/tavio/player/progress/pagenode/{0}/{1}";
  static constexpr Path PlayerPostProgressNodeEndpoint = "/tavio/player/progress/pagenode";
  static constexpr Path PlayerGetProgressObjectEndpoint =
      "/tavio/player/progress/pageobject/{0}/{1}";
  static constexpr Path PlayerPostProgressObjectEndpoint = "/tavio/player/progress/pageobject";
  static constexpr Path PlayerPostPlayerPrefsEndpoint = "/tavio/player/v2/prefs/{0}";
  static constexpr Path PlayerGetPlayerPrefsEndpoint = "/tavio/player/v2/prefs/{0}";
  static constexpr Path PlayerPostPlayerPrefsByNodeEndpoint =
      "/tavio/player/v2/prefsbypagenode/{0}";
  static constexpr Path PlayerGetPlayerPrefsByNodeEndpoint = "/tavio/player/v2/prefsbypagenode/{0}";
  static constexpr Path PlayerGetAppsPrefsEndpoint = "/tavio/player/appprefs/{0}";
  static constexpr Path PlayerGetNotificationsEndpoint =
      "/tavio/player/notification/{0}/{1}/{2}/{3}";
  static constexpr Path PlayerPostNotificationEndpoint =
      "/tavio/player/notification/status/{0}/{1}";
  static constexpr Path PlayerPostPushTokenEndpoint = "/tavio/player/push-token";
  static constexpr Path PlayerPostExceptionEndpoint = "/tavio/player/exception/{0}/{1}";
  static constexpr Path PlayerPostFileUploadEndpoint = "/tavio/player/upload";
  static constexpr Path PlayerPostSendMailEndpoint = "/tavio/player/v2/sendmail";
  static constexpr Path PlayerGetPictureEndpoint = "/tavio/player/v2/picture";
  static constexpr Path PlayerPostPictureUploadEndpoint = "/tavio/player/v2/picture";
  static constexpr Path PlayerDeletePictureEndpoint = "/tavio/player/v2/picture";
  static constexpr Path PlayerGetTemplatePrefsEndpoint = "/tavio/player/v2/pagenodeprefs/{0}";
  static constexpr Path PlayerPutTemplatePrefsEndpoint = "/tavio/player/v2/pagenodeprefs/{0}";
  static constexpr Path PlayerGetPlayerTeamsEndpoint = "/tavio/player/v2/teams";
  static constexpr Path PlayerGetNodesTagsEndpoint = "/tavio/player/apptagnodes/{0}";
  static constexpr Path PlayerGetPlayerTeamsEventsEndpoint = "/tavio/player/v2/events";
  static constexpr Path PlayerGetI18nEndpoint = "/tavio/player/i18n/{0}";
  static constexpr Path PlayerGetPing = "/tavio/player/ping";
  static constexpr Path PlayerGetMessagesEndpoint = "/tavio/messenger/getmessages/{0}/{1}/{2}";
  static constexpr Path PlayerPostCreateThreadEndpoint = "/tavio/messenger/createthread";
  static constexpr Path PlayerPostAddParticipantsEndpoint =
      "/tavio/messenger/addthreadparticipants";
  static constexpr Path PlayerPostNewMessagesEndpoint = "/tavio/messenger/newmessages";
  static constexpr Path PlayerPostMessageStatusEndpoint = "/tavio/messenger/updatestatus";
  static constexpr Path QueltPostRegisterPlayerEndpoint = "/tavio/player/quelt/register";
};

}  // namespace VostDigital::TavioStudio
