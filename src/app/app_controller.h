#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/fallback_message.h"
#include "app/overlays.h"
#include "app/template_parts.h"
#include "server/account_records.h"
#include "state/app_state.h"

namespace VostDigital {
struct LinkActivation;
}

namespace VostDigital::TavioStudio {

// The one component that lives from the first scene to the end of the process. It holds the state
// and hands each job to the class that does it. Its routines run on it, so they outlive scenes.
class AppController : public AppState {
  REFLECTED(AppController, AppState)

 public:
  using Action = std::function<void()>;

  // `code` is the status of the server's answer, or 0 without one.
  using ResultCallback = std::function<void(std::int64_t code, const std::string& error)>;
  using PlayerLoginCallback = ResultCallback;
  using PlayerRecoverCallback = ResultCallback;
  using PlayerRegisterCallback = ResultCallback;
  using TuteeArchiveCallback = ResultCallback;
  using SendMailCallback = ResultCallback;
  using UpdatePlayerInfoCallback = ResultCallback;
  using TuteeRegisterCallback =
      std::function<void(std::int64_t code, const std::string& tutee, const std::string& error)>;
  // Null when the request failed.
  using TutorGetTuteesCallback =
      std::function<void(const std::vector<AccountRecords::TuteeData>* tutees)>;

  struct DeepLinkActivation {
    std::string uri, queryString;
    std::map<std::string, std::string> queryDictionary;
  };
  using DeepLinkActivationEvent = Event<const DeepLinkActivation&>;

  struct TemplatePrefsValues {
    std::shared_ptr<PageNodeFK> pageNode;
    std::map<std::string, Value> prefs;
  };
  using TemplatePrefsEvent = Event<const TemplatePrefsValues&>;

  struct PageContents {
    std::shared_ptr<PageData> page;
    std::vector<PageContentData> contents;
  };

  static constexpr double ByteToKilobyte = 1.0 / 1024;
  static constexpr double ByteToMegabyte = ByteToKilobyte / 1024;
  static constexpr double ByteToGigabyte = ByteToMegabyte / 1024;

  AppController();
  ~AppController() override;

  // Null until it has woken.
  static AppController* instance();
  // Throws std::logic_error when there is none.
  static AppController& Current();

  // Either may be absent.
  Ref<LoadingOverlay> loadingCanvasOverlay;
  Ref<VersionOverlay> buildVersionOverlayBehaviour;

  DeepLinkActivationEvent OnDeepLinkActivated;
  TemplatePrefsEvent OnWillDownloadNodeData, OnWillDeleteNodeData;
  std::shared_ptr<DeepLinkActivation> currentDeepLinkActivation, previousDeepLinkActivation;

  // --- Scenes and overlays.

  // False, with a warning, while another scene is loading.
  bool LoadScene(std::string sceneName);
  RoutineHandle LoadSceneAsync(std::string sceneName);
  void ShowFallback(FallbackMessage message);
  void ShowLoadingOverlay(bool instant) const;
  void HideLoadingOverlay() const;
  void UpdateAppVersionOverlay() const;

  // --- The app record and the language.

  // Ends by raising OnAppLoadFinished, whatever could be loaded.
  RoutineHandle InitApp();
  // Takes the server's last text table and saves it, or else reads the saved one.
  void SetCurrentI18n(const std::string& languageCode);
  void SetCurrentLanguage(const std::string& languageCode);
  // Empty for a language without a code.
  static std::string GetSystemLanguage();
  static Culture GetCultureInfo(std::string_view languageCode);

  // --- The start-up road.

  void ProceedAfterAppLoader();
  void ProceedAfterWelcome();
  void ProceedAfterSelectLanguage();
  void ProceedAfterDataLoader();
  void CallAppSelectLanguage();
  void CallAppDataLoaderUpdate();
  // The settings key of the moment when an update of the current language was put off.
  std::string updateSnoozeKey() const;

  // --- Opening pages.

  // False for a page that is missing or not allowed. True does not promise that it will open.
  bool LoadPage(std::shared_ptr<PageData> pageData, std::string linkParams);
  bool LoadPage(std::uint64_t pageId, std::string linkParams);
  bool LoadPageByNode(std::uint64_t nodeId, std::string linkParams) override;
  RoutineHandle LoadPageFromAssetBundle(std::shared_ptr<SceneBundle> bundle,
                                        std::shared_ptr<PageData> pageData);
  void GoBackInHistory();
  void GoForwardInHistory();
  void GoToRoot();
  void GoUp();

  // --- Filling template scenes.

  RoutineHandle LoadTemplate(std::uint64_t templateId);
  RoutineHandle PopulateTemplate(std::shared_ptr<PageData> pageData);
  // These two take null for none. Values that need no file are set when they return; the bindings
  // tell when the others are.
  static void PopulateTemplateObject(TemplateObject& object, const PageObjectData* pageObject);
  // `property` is one of the object's own bindings.
  static void PopulateTemplateContent(TemplateObject& object, PropertyData& property,
                                      const PageContentData* pageContent);
  // Has the system open the file that fills that property. False, with an error, without one.
  static bool ShareBinaryContent(const Component& source, std::string_view propertyName);

  // --- Hooks for a preview host.

  void SetServerHost(const std::string& host);
  void SetAppFromServer(const std::string& app);
  void SetLanguageFromServer(const std::string& languageCode);
  void LoadPageByNodeFromServer(const std::string& nodeId);

  // --- The account.

  void CallPlayerLogin(const std::string& username, const std::string& password,
                       PlayerLoginCallback done);
  void CallPlayerLogin(const std::string& username, const std::string& password,
                       const std::string& smsCode, PlayerLoginCallback done);
  void CallPlayerRecover(const std::string& email, const std::string& phone,
                         PlayerRecoverCallback done);
  void CallPlayerRegister(const std::string& username, const std::string& password,
                          const std::string& userref, const std::string& name,
                          const std::string& nickname, const std::string& gender,
                          const std::string& phone, const std::string& birthDate,
                          const std::string& email, const std::string& organization,
                          const std::string& sector, const std::string& duty,
                          PlayerRegisterCallback done);
  void CallTuteeRegister(const std::string& tuteeEmail, const std::string& tuteeName,
                         std::int32_t profileId, bool sendMail, bool reportTutor, bool forceNew,
                         bool forceArchive, TuteeRegisterCallback done);
  // A list that the server gives is kept on the device, and replaces the one kept before.
  void CallTutorGetTutees(TutorGetTuteesCallback done);
  // The tutees that the server last listed for the current player, or none when no list is kept.
  // Sign-out deletes its file.
  std::optional<std::vector<AccountRecords::TuteeData>> KeptTutees() const;
  std::string keptTuteesFilePath() const;
  void CallTuteeArchive(bool archived, TuteeArchiveCallback done);
  void CallSendMail(const std::string& filedata, const std::string& filename,
                    const std::string& filetype, SendMailCallback done);
  void CallUpdateProfire(const std::string& username, const std::string& password,
                         const std::string& userref, const std::string& name,
                         const std::string& nickname, const std::string& gender,
                         const std::string& countryCode, const std::string& areaCode,
                         const std::string& userNumber, const std::string& birthDate,
                         const std::string& email, const std::string& organization,
                         const std::string& sector, const std::string& duty,
                         UpdatePlayerInfoCallback done);
  // From the local file store into currentUserPicture.
  void LoadPlayerPicture(const std::string& fileHash);

  // --- The learner's data.

  RoutineHandle InitDataLoader();
  void NotifyDataLoadFinished();
  RoutineHandle PostAllDirtyData() override;
  // Of the stores that PostAllDirtyData posts.
  bool HasUnsentData() const;
  RoutineHandle PostAndDeleteAllDirtyData();
  // Both end once every store's fetch has been answered or has failed.
  RoutineHandle PostAndRefreshAllDirtyData();
  RoutineHandle CallPlayerForcePostAndRefreshAllDirtyData();
  // Whether every post and every fetch of the last refresh to end was answered.
  bool WasLastRefreshAnswered() const;
  // Whether the overlay of the last refresh to end went while an answer was still awaited.
  bool IsLastRefreshAwaited() const;
  RoutineHandle CallPlayerLogout();

  // --- Downloads. `canceled` may be empty.

  // The pages of the node's download point, each with its missing files or its present ones.
  std::vector<PageContents> GetPageNodeDownloadContents(std::uint64_t nodeId, bool excludeRoot,
                                                        bool recursive,
                                                        bool fetchExistingFilesInstead) const;
  RoutineHandle CheckDownloadedContents();
  RoutineHandle DownloadPageNode(std::uint64_t nodeId, bool promptBeforeDownload, Action canceled);
  RoutineHandle DownloadPageNodes(std::vector<std::uint64_t> nodeIds, bool promptBeforeDownload,
                                  Action canceled);
  RoutineHandle DownloadBinaryContents(std::vector<PageContentData> contents,
                                       bool promptBeforeDownload, Action canceled);
  RoutineHandle DownloadBinaryContent(std::string hash, bool promptBeforeDownload, Action canceled,
                                      std::function<void(const std::string& path)> done);
  RoutineHandle DeleteDownloadedBinaryData(std::uint64_t nodeId, bool promptBeforeDelete);

  // --- Teams and tutees. `done` may be empty.

  RoutineHandle InitTeamDataLoader();
  const std::shared_ptr<TeamEventData>& LastTeamEventDispatched() const {
    return lastTeamEventDispatched;
  }
  void SetLastTeamEventDispatched(std::shared_ptr<TeamEventData> teamEvent);

  RoutineHandle InitTuteeDataLoader(std::string tuteeUsername);
  RoutineHandle CallTuteeSync(std::string tuteeUsername, Action done);
  float GetEvolution(bool calculateGrade, bool isForTutee) const;
  float GetEvolution(std::uint64_t nodeId, bool calculateGrade, bool isForTutee) const;
  RoutineHandle SetTuteesEvolutionDataInNode(Action done);
  RoutineHandle SetTuteesEvolutionDataInNode(std::uint64_t nodeId, Action done);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  const PlayerTeamData& playerTeamData() const override;

 private:
  struct Parts;

  RoutineHandle HandleDeepLink(const LinkActivation& activation);
  Routine LoadSceneAsyncCoroutine(std::string sceneName);

  // For scenes, whose listeners pass one argument at most.
  void OpenPage(std::uint64_t pageId) { LoadPage(pageId, {}); }
  void OpenNode(std::uint64_t nodeId) { LoadPageByNode(nodeId, {}); }
  void SelectTutee(std::string username) { CallTuteeSync(std::move(username), {}); }

  std::unique_ptr<Parts> parts_;
  ListenerId sceneLoadedListener_ = ListenerId::None;
};

}  // namespace VostDigital::TavioStudio
