#pragma once

#include "server/request_job.h"

namespace VostDigital::TavioStudio {

// What the player shows. "FromInternal" reads the copy packed with the installation. A tutor's name
// only sends the answer to the tutee's slot.
class ContentEndpoints : public RequestJob {
 public:
  struct TemplatePrefsUpdateData {
    std::uint64_t pageNodeId = 0;
    std::string templateKey, pageNodeValue;

    JSON_FIELDS(pageNodeId, templateKey, pageNodeValue)
  };

  static RoutineHandle GetAppFromServer(Component& owner, const std::string& appId,
                                        ErrorCallback done);
  static RoutineHandle GetAppFromInternal(Component& owner, const std::string& appId,
                                          ErrorCallback done);
  static RoutineHandle GetApp(Component& owner, const std::string& url, ErrorCallback done);

  static RoutineHandle GetAppPrefsFromServer(Component& owner, const std::string& appId,
                                             ErrorCallback done);
  static RoutineHandle GetAppPrefsFromInternal(Component& owner, const std::string& appId,
                                               ErrorCallback done);
  static RoutineHandle GetAppPrefs(Component& owner, const std::string& url, ErrorCallback done);

  static RoutineHandle GetNodesTagsFromServer(Component& owner, const std::string& appId,
                                              ErrorCallback done);
  static RoutineHandle GetNodesTagsFromInternal(Component& owner, const std::string& appId,
                                                ErrorCallback done);
  static RoutineHandle GetNodesTags(Component& owner, const std::string& url, ErrorCallback done);

  static RoutineHandle GetTemplatePrefsFromServer(Component& owner, const std::string& appId,
                                                  ErrorCallback done);
  static RoutineHandle GetTemplatePrefsFromInternal(Component& owner, const std::string& appId,
                                                    ErrorCallback done);
  static RoutineHandle GetTemplatePrefs(Component& owner, const std::string& url,
                                        ErrorCallback done);
  static RoutineHandle PutTemplatePrefs(Component& owner, const std::string& appId,
                                        std::uint64_t pageNodeId, const std::string& templateKey,
                                        const std::string& pageNodeValue, StatusCallback done);

  static RoutineHandle GetI18nFromServer(Component& owner, const std::string& languageCode,
                                         ErrorCallback done);
  static RoutineHandle GetI18nFromInternal(Component& owner, const std::string& appId,
                                           const std::string& languageCode, ErrorCallback done);
  static RoutineHandle GetI18n(Component& owner, const std::string& url,
                               const std::string& languageCode, ErrorCallback done);

  static RoutineHandle GetPagesFromServer(Component& owner, const std::string& appId,
                                          const std::string& languageCode,
                                          const std::string& username, ErrorCallback done);
  static RoutineHandle GetPagesFromInternal(Component& owner, const std::string& appId,
                                            const std::string& languageCode,
                                            const std::string& username, ErrorCallback done);
  static RoutineHandle GetPages(Component& owner, const std::string& url,
                                const std::string& languageCode, const std::string& username,
                                ErrorCallback done);
  static RoutineHandle GetPage(Component& owner, std::uint64_t pageId, ErrorCallback done);
  static RoutineHandle GetPageByNode(Component& owner, std::uint64_t nodeId,
                                     const std::string& languageCode, ErrorCallback done);

  static RoutineHandle GetAppStats(Component& owner, const std::string& appId,
                                   const std::string& languageCode, const std::string& username,
                                   const std::string& tutorUsername, ErrorCallback done);
  static RoutineHandle GetNodes(Component& owner, const std::string& appId,
                                const std::string& languageCode, const std::string& username,
                                ErrorCallback done);
  static RoutineHandle GetNodesNotAllowed(Component& owner, const std::string& appId,
                                          const std::string& username,
                                          const std::string& tutorUsername, ErrorCallback done);
  static RoutineHandle GetAppDownloadNodes(Component& owner, const std::string& appId,
                                           ErrorCallback done);
};

}  // namespace VostDigital::TavioStudio
