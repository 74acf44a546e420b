#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stack>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/model/app_data.h"
#include "foundation/model/i18n.h"
#include "foundation/model/login_data.h"
#include "foundation/text/culture.h"
#include "state/folder_layout.h"
#include "state/identifiers.h"
#include "state/loaded_content.h"

namespace VostDigital {
class SceneBundle;
class Texture;
}  // namespace VostDigital

namespace VostDigital::TavioStudio {

// What the floors below the controller know of it: its settings, who is signed in, what is loaded
// and shown, and the few things that they may ask it to do. AppController derives from it.
class AppState : public Component, public LoadedContent, public FolderLayout, public Identifiers {
  REFLECTED(AppState, Component)

 public:
  enum class Environment { Development, Homolog, Production };

  enum class ContentDownloadMode {
    // From the server, with local copies.
    Default,
    // From the server alone: nothing is read from disk or written to it.
    Live,
    // As Default, without download points and update prompts.
    CachedOnline,
    // The content is the copy packed with the installation.
    PreCachedOffline
  };

  // What is downloaded after the data load: the root's point, also every point downloaded before,
  // or what the learner chooses.
  enum class ContentUpdateMode { Default, AllVisited, SelectionWindow };

  // One entry of the list that the learner chooses downloads from.
  struct DownloadData {
    std::shared_ptr<PageData> pageData;
    std::string label;
    bool isUpdate = false;
    // The missing files, each once, and their size in bytes.
    std::vector<PageContentData> contents;
    double size = 0;
  };
  using WaitForDownloadListEvent = Event<const std::vector<DownloadData>&>;

  // Null until the controller has woken.
  static AppState* instance();
  // For code that cannot run without it. Throws std::logic_error when there is none.
  static AppState& Current();

  // --- Set in the first scene.

  Environment buildType = Environment::Development;
  ContentDownloadMode contentDownloadMode = ContentDownloadMode::Default;
  ContentUpdateMode contentUpdateMode = ContentUpdateMode::Default;
  std::string appId, defaultLanguage, debugScene;
  bool skipWelcome = false, removeDeviceBackLocation = false, promptBeforeGettingPagesJson = false;

  Event<> OnAppLoadFinished, OnDataLoadFinished, OnLoadPageFinished;
  WaitForDownloadListEvent OnWaitingForDownloadList;
  // The fraction of all bytes that has arrived.
  Event<double> OnDownloadProgressUpdated;

  // --- The app.

  std::shared_ptr<AppData> appData;
  // From a template's id to its scene.
  std::unordered_map<std::uint64_t, std::string> templateIndex;
  std::shared_ptr<SceneBundle> currentTemplateBundle;
  // The first page has been opened.
  bool initialized = false;
  bool hasAlreadyAskedForUpdate = false, isUpdateSnoozed = false, isLoadingTeamData = false;
  RoutineHandle checkNotificationsCoroutine, checkMessengerCoroutine;

  // --- The language.

  std::string currentLanguageCode;
  Culture currentCulture;
  std::shared_ptr<I18n> currentI18n;
  bool i18nFileAvaiable = false;

  // The UI text of a dotted key. The default serves only while no table is loaded; a table that
  // lacks the key gives the key.
  static std::string GetI18n(std::string_view key,
                             std::optional<std::string_view> defaultValue = std::nullopt);

  // --- The user.

  std::string currentUsername, currentTeamToken, currentTuteeUsername;
  std::shared_ptr<Texture> currentUserPicture;
  std::shared_ptr<LoginData> currentLoginData;
  std::shared_ptr<TeamEventData> lastTeamEventDispatched;

  void SetCurrentUsername(std::string username) { currentUsername = std::move(username); }

  // The folders of the current app, player and tutee.
  std::string appFolder() const { return GetAppPersistentDataPath(appId); }
  std::string playerFolder() const { return GetPlayersPersistentDataPath(appId, currentUsername); }
  std::string tuteeFolder() const {
    return GetTuteesPersistentDataPath(appId, currentTuteeUsername);
  }

  // --- The page.

  std::uint64_t currentNodeId = 0, currentPageId = 0, currentTemplateId = 0;
  std::string currentLinkParams;
  // Page ids.
  std::stack<std::uint64_t> pageBackHistory, pageForwardHistory;
  bool discardCurrentPageFromHistory = false, isLoadingScene = false, isLoadingPage = false;
  // A component of the page has taken the back key for itself.
  bool lockBackLocation = false;
  // When not 0, it is opened after the data load in place of the root.
  std::uint64_t cachedFirstNodeId = 0;

  // --- What the controller does for the stores.

  // False when the page will not be opened.
  virtual bool LoadPageByNode(std::uint64_t nodeId, std::string linkParams) = 0;
  void OpenLink(std::uint64_t nodeId, std::string linkParams) {
    LoadPageByNode(nodeId, std::move(linkParams));
  }
  // The next page that opens does not put the one shown into the back history.
  void NotifyDiscardCurrentPageFromHistoryTop() { discardCurrentPageFromHistory = true; }
  // The event whose page opened last no longer sets the limits of an activity.
  void ClearLastTeamEventDispatched() { lastTeamEventDispatched = nullptr; }
  // Posts every unsent change; the routine ends when all the uploads have.
  virtual RoutineHandle PostAllDirtyData() = 0;

  // A completion callback for requests that need no other.
  static void LogErrorIfFails(const std::string& error);

 protected:
  // Makes this the instance, for as long as it lives.
  void BecomeInstance();
};

}  // namespace VostDigital::TavioStudio
