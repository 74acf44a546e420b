#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace VostDigital::TavioStudio {

// Every path of the player's local tree. Only PrepareStoreFolder touches the disk.
//
// Names come from the server and from learners, so each is made to stay one segment: separators
// become "_", and "." and ".." get a "_" in front.
struct FolderLayout {
  // In the app folder.
  static constexpr std::string_view FileNameAppData = "appData.json";
  static constexpr std::string_view FileNameNodesDownloadPoints = "nodesDownloadPoints.json";
  static constexpr std::string_view FileNameAppPreferences = "appPreferences.json";
  static constexpr std::string_view FileNameTemplatePreferences = "templatePreferences.json";
  static constexpr std::string_view FileNameNodesTags = "nodesTags.json";
  // In its language folders.
  static constexpr std::string_view FileNameI18n = "i18n.json";
  static constexpr std::string_view FileNamePages = "pages.json";
  static constexpr std::string_view FileNameNodesDownloadFinished = "nodesDownloadFinished.json";
  // In the folder of a player or a tutee.
  static constexpr std::string_view FileNameNodesNotAllowed = "nodesNotAllowed.json";
  static constexpr std::string_view FileNamePlayerPreferences = "playerPreferences.json";
  static constexpr std::string_view FileNamePlayerPreferencesByNode =
      "playerPreferencesByNode.json";
  static constexpr std::string_view FileNamePlayerActivities = "playerActivities.json";
  // In a player's folder.
  static constexpr std::string_view FileNamePlayerProgressOnNodes = "playerProgressOnNodes.json";
  static constexpr std::string_view FileNamePlayerProgressOnObjects =
      "playerProgressOnObjects.json";
  static constexpr std::string_view FileNamePlayerMessenger = "playerMessenger.json";
  static constexpr std::string_view FileNamePlayerTeams = "playerTeams.json";
  static constexpr std::string_view FileNamePlayerTeamsEvents = "playerTeamsEvents.json";
  // The tutees that the server last listed for a tutor.
  static constexpr std::string_view FileNamePlayerTutees = "playerTutees.json";
  // In its language folders.
  static constexpr std::string_view FileNamePlayerNotifications = "playerNotifications.json";
  // In a team's folder.
  static constexpr std::string_view FileNameTeamData = "teamData.json";
  // Among the packed resources.
  static constexpr std::string_view FileNameTemplateCollection = "templateCollection.json";

  static std::string AppsPersistentDataPath();
  static std::string FileServerPersistentDataPath();
  static std::string ShareTempPersistentDataPath();
  static std::string AppsPackedAssetsPath();
  static std::string FileServerPackedAssetsPath();
  static std::string TemplatesPackedAssetsPath();
  static std::string RootResourcesPath();

  static std::string GetFormattedAppId(std::string_view appId);
  static std::string GetAppPersistentDataPath(std::string_view appId);
  static std::string GetAppPackedAssetsPath(std::string_view appId);
  static std::string GetPlayersPersistentDataPath(std::string_view appId,
                                                  std::string_view username);
  static std::string GetTuteesPersistentDataPath(std::string_view appId,
                                                 std::string_view tuteeUsername);
  static std::string GetTeamsPersistentDataPath(std::string_view appId, std::string_view teamToken);
  // A file in a language folder of `folder`. A language code reaches a path in no other way.
  static std::string GetLanguageFilePath(std::string_view folder, std::string_view languageCode,
                                         std::string_view fileName);

  // Only videos have an extension.
  static std::string GetContentTypeExtension(std::string_view contentType);
  static std::string GetFileServerRelativePath(std::string_view hash, std::string_view contentType);
  static std::string GetFileServerPersistentDataPath(std::string_view hash,
                                                     std::string_view contentType);
  static std::string GetFileServerPackedAssetsPath(std::string_view hash,
                                                   std::string_view contentType);
  static std::string GetShareTempPersistentDataPath(std::string_view hash,
                                                    std::string_view contentType);
  // A download under the name that the server gives it, in a folder named after its hash.
  static std::string GetShareTempFilePath(std::string_view hash, std::string_view fileName);

  // To be called before a file is written into the local store. A folder that it has to create gets
  // a ".nomedia", which keeps it out of the device's gallery. Throws IOError.
  static void PrepareStoreFolder(const std::string& filePath);

  static std::string GetTemplateAssetBundleName(std::uint64_t templateId);
  static std::string GetTemplatePathFromScenePath(std::string_view scenePath);

  // What goes in front of a path to make it an address.
  static std::string GetSystemPathPrefix();
  static std::string GetPackedAssetsPathPrefix();
};

}  // namespace VostDigital::TavioStudio
