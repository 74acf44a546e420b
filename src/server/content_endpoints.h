#pragma once

#include "server/request_frame.h"

namespace VostDigital::TavioStudio {

// What the player shows. "FromInternal" reads the copy packed with the installation. A tutor's name
// only sends the answer to the tutee's slot.
class ContentEndpoints : public RequestFrame {
 public:
  struct TemplatePrefsUpdateData {
    std::uint64_t pageNodeId = 0;
    std::string templateKey, pageNodeValue;

    JSON_FIELDS(pageNodeId, templateKey, pageNodeValue)
  };

  static RoutineHandle GetAppFromServer(Component& owner, Text appId, ErrorCallback done);
  static RoutineHandle GetAppFromInternal(Component& owner, Text appId, ErrorCallback done);
  static RoutineHandle GetApp(Component& owner, Text url, ErrorCallback done);

  static RoutineHandle GetAppPrefsFromServer(Component& owner, Text appId, ErrorCallback done);
  static RoutineHandle GetAppPrefsFromInternal(Component& owner, Text appId, ErrorCallback done);
  static RoutineHandle GetAppPrefs(Component& owner, Text url, ErrorCallback done);

  static RoutineHandle GetNodesTagsFromServer(Component& owner, Text appId, ErrorCallback done);
  static RoutineHandle GetNodesTagsFromInternal(Component& owner, Text appId, ErrorCallback done);
  static RoutineHandle GetNodesTags(Component& owner, Text url, ErrorCallback done);

  static RoutineHandle GetTemplatePrefsFromServer(Component& owner, Text appId, ErrorCallback done);
  static RoutineHandle GetTemplatePrefsFromInternal(Component& owner, Text appId,
                                                    ErrorCallback done);
  static RoutineHandle GetTemplatePrefs(Component& owner, Text url, ErrorCallback done);
  static RoutineHandle PutTemplatePrefs(Component& owner, Text appId, std::uint64_t pageNodeId,
                                        Text templateKey, Text pageNodeValue, StatusCallback done);

  static RoutineHandle GetI18nFromServer(Component& owner, Text languageCode, ErrorCallback done);
  static RoutineHandle GetI18nFromInternal(Component& owner, Text appId, Text languageCode,
                                           ErrorCallback done);
  static RoutineHandle GetI18n(Component& owner, Text url, Text languageCode, ErrorCallback done);

  static RoutineHandle GetPagesFromServer(Component& owner, Text appId, Text languageCode,
                                          Text username, ErrorCallback done);
  static RoutineHandle GetPagesFromInternal(Component& owner, Text appId, Text languageCode,
                                            Text username, ErrorCallback done);
  static RoutineHandle GetPages(Component& owner, Text url, Text languageCode, Text username,
                                ErrorCallback done);
  static RoutineHandle GetPage(Component& owner, std::uint64_t pageId, ErrorCallback done);
  static RoutineHandle GetPageByNode(Component& owner, std::uint64_t nodeId, Text languageCode,
                                     ErrorCallback done);

  static RoutineHandle GetAppStats(Component& owner, Text appId, Text languageCode, Text username,
                                   Text tutorUsername, ErrorCallback done);
  static RoutineHandle GetNodes(Component& owner, Text appId, Text languageCode, Text username,
                                ErrorCallback done);
  static RoutineHandle GetNodesNotAllowed(Component& owner, Text appId, Text username,
                                          Text tutorUsername, ErrorCallback done);
  static RoutineHandle GetAppDownloadNodes(Component& owner, Text appId, ErrorCallback done);
};

}  // namespace VostDigital::TavioStudio
