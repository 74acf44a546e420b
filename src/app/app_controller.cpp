/*
 * Runs the app's life from waking on: settings, scene loads, overlays, language, start-up and the
 * opening of pages. The language, start-up and navigation methods pass their work to the three
 * parts behind parts_, and the filling of templates goes to PageFiller; where a part returns a
 * routine, the controller starts it on itself. Awake settles the settings before it sets the
 * server environment and restores the language, which depend on them. Scene loads share
 * isLoadingScene, which LoadScene tests and the loading routine sets and clears.
 */
#include "app/app_controller.h"

#include <stdexcept>
#include <utility>

#include "app/internal/app_loader.h"
#include "app/internal/navigator.h"
#include "app/internal/page_filler.h"
#include "app/internal/start_up_road.h"
#include "app/internal/store_media_source.h"
#include "app/setting_overrides.h"
#include "device/deep_links.h"
#include "device/device_info.h"
#include "device/device_screen.h"
#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"
#include "engine/input/event_system.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_manager.h"
#include "foundation/text/numbers.h"
#include "records/teams/player_team_manager.h"
#include "server/app_services_controller.h"
#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio {

// Defined here so that the header needs none of the internal headers. Each part is given the
// controller while parts_ is still unset, so a part's constructor must not call a controller
// method that goes through parts_.
struct AppController::Parts {
  explicit Parts(AppController& app) : appLoader(app), road(app), navigator(app) {}

  AppLoader appLoader;
  StartUpRoad road;
  Navigator navigator;
};

REFLECT(AppController) {
  REFLECT_FIELD(loadingCanvasOverlay);
  REFLECT_FIELD(buildVersionOverlayBehaviour);
  REFLECT_FIELD(cachedFirstNodeId);
  REFLECT_FIELD(lockBackLocation);
  REFLECT_FIELD(OnDeepLinkActivated);
  REFLECT_FIELD(OnWillDownloadNodeData);
  REFLECT_FIELD(OnWillDeleteNodeData);

  REFLECT_OPERATION(LoadScene);
  REFLECT_OPERATION(UpdateAppVersionOverlay);
  REFLECT_OPERATION(InitApp);
  REFLECT_OPERATION(SetCurrentLanguage);
  REFLECT_OPERATION(SetCurrentUsername);
  REFLECT_OPERATION(ProceedAfterAppLoader);
  REFLECT_OPERATION(ProceedAfterWelcome);
  REFLECT_OPERATION(ProceedAfterSelectLanguage);
  REFLECT_OPERATION(ProceedAfterDataLoader);
  REFLECT_OPERATION(CallAppSelectLanguage);
  REFLECT_OPERATION(CallAppDataLoaderUpdate);

  // These two, and CallTuteeSync below, are registered under their public names but bound to
  // private wrappers that take a single argument. Scenes refer to the string, so renaming a
  // wrapper does no harm, while changing the string breaks them.
  type.Operation("LoadPage", &Self::OpenPage);
  type.Operation("LoadPageByNode", &Self::OpenNode);
  REFLECT_OPERATION(GoBackInHistory);
  REFLECT_OPERATION(GoForwardInHistory);
  REFLECT_OPERATION(GoToRoot);
  REFLECT_OPERATION(GoUp);

  REFLECT_OPERATION(SetServerHost);
  REFLECT_OPERATION(SetAppFromServer);
  REFLECT_OPERATION(SetLanguageFromServer);
  REFLECT_OPERATION(LoadPageByNodeFromServer);

  REFLECT_OPERATION(LoadPlayerPicture);
  REFLECT_OPERATION(InitDataLoader);
  REFLECT_OPERATION(NotifyDataLoadFinished);
  REFLECT_OPERATION(PostAllDirtyData);
  REFLECT_OPERATION(PostAndDeleteAllDirtyData);
  REFLECT_OPERATION(PostAndRefreshAllDirtyData);
  REFLECT_OPERATION(CallPlayerForcePostAndRefreshAllDirtyData);
  REFLECT_OPERATION(CallPlayerLogout);
  REFLECT_OPERATION(CheckDownloadedContents);
  REFLECT_OPERATION(InitTeamDataLoader);
  REFLECT_OPERATION(SetLastTeamEventDispatched);
  type.Operation("CallTuteeSync", &Self::SelectTutee);
}

AppController::AppController() : parts_(std::make_unique<Parts>(*this)) {}
// Has to stand where Parts is complete, because the unique_ptr deletes it here; defaulted in the
// header, it would not compile.
AppController::~AppController() = default;

AppController* AppController::instance() {
  // The cast also gives null when the current AppState is of another class.
  return dynamic_cast<AppController*>(AppState::instance());
}

AppController& AppController::Current() {
  AppController* controller = instance();
  if (!controller) throw std::logic_error("There is no AppController.");
  return *controller;
}

void AppController::Awake() {
  BecomeInstance();
  sceneObject().SurviveSceneLoads();
  // A media source provided earlier stays in place; the store's is only the default.
  if (!Runtime::Current().Find<MediaSource>()) {
    Runtime::Current().Provide<MediaSource>(std::make_unique<StoreMediaSource>());
  }

  // An override that is absent leaves the value that the component already has, so each setting
  // can be overridden alone.
  const SettingOverrides& overrides = Service<SettingOverrides>();
  appId = overrides.appId.value_or(appId);
  contentDownloadMode = overrides.contentDownloadMode.value_or(contentDownloadMode);
  contentUpdateMode = overrides.contentUpdateMode.value_or(contentUpdateMode);
  skipWelcome = overrides.skipWelcome.value_or(skipWelcome);

  // Tested after the overrides, since either mode may have come from them. A download mode other
  // than Default wins: Live together with any special update mode ends as Live with Default.
  if (contentDownloadMode != ContentDownloadMode::Default &&
      contentUpdateMode != ContentUpdateMode::Default) {
    Log::Warning("{} content download mode detected: changing content update mode from {} to {}.",
                 EnumName(contentDownloadMode), EnumName(contentUpdateMode),
                 EnumName(ContentUpdateMode::Default));
    contentUpdateMode = ContentUpdateMode::Default;
  }
  RuntimeServerManager::setEnvironment(buildType);
  parts_->appLoader.RestoreLanguage(overrides.languageCode);

  // Made only when no scene has brought one, so that there are not two.
  if (!Service<SceneManager>().FindComponent<AppServicesController>()) {
    SceneObject::Create("AppServicesController").AddComponent<AppServicesController>();
  }
}

void AppController::OnEnable() {
  // The id is kept for OnDisable, so that disabling and enabling again does not leave two
  // listeners.
  sceneLoadedListener_ = Service<SceneManager>().sceneLoaded.AddListener(
      this, [](const std::string& scene) { Log::Debug("OnSceneLoaded: {}", scene); });
}

void AppController::OnDisable() {
  Service<SceneManager>().sceneLoaded.RemoveListener(sceneLoadedListener_);
}

void AppController::Start() {
  if (Service<DeviceInfo>().facts().isMobile()) {
    DeviceScreen& screen = Service<DeviceScreen>();
    screen.neverSleep = true;
    screen.verticalSync = false;
    screen.targetFrameRate = 30;
  }
  Service<DeepLinks>().SetHandler(
      this, [this](const LinkActivation& activation) { HandleDeepLink(activation); });
}

void AppController::Update() {
  // Either flag alone turns the key off. They are tested only here, so a button that calls
  // GoBackInHistory gets past this test.
  if (removeDeviceBackLocation || lockBackLocation) return;
  if (Service<EventSystem>().WentDown(Key::Escape)) GoBackInHistory();
}

const PlayerTeamData& AppController::playerTeamData() const {
  return PlayerTeamManager::playerTeamData();
}

// --- Scenes and overlays.

bool AppController::LoadScene(std::string sceneName) {
  // The one place that refuses a second load. LoadSceneAsync starts its routine without looking at
  // the flag, so whoever calls it directly has to know that no load is running.
  if (isLoadingScene) {
    Log::Warning("Ignoring request to change location because Corva is currently loading a scene.");
    return false;
  }
  LoadSceneAsync(std::move(sceneName));
  return true;
}

RoutineHandle AppController::LoadSceneAsync(std::string sceneName) {
  return StartRoutine(LoadSceneAsyncCoroutine(std::move(sceneName)));
}

// Takes the name by value: the routine outlasts the call that started it, and a reference could
// dangle after the first wait.
Routine AppController::LoadSceneAsyncCoroutine(std::string sceneName) {
  isLoadingScene = true;
  const double start = Time::time();
  // Lets the current frame finish before the load begins. The flag is already set, so a LoadScene
  // call in the meantime is refused, and the logged time includes this wait.
  co_await WaitForEndOfFrame();
  const auto load = Service<SceneManager>().LoadSceneAsync(sceneName);
  // Capturing by reference holds here, because `load` lives in the routine's own frame until the
  // wait is over.
  co_await WaitUntil([&] { return load->isDone; });
  isLoadingScene = false;
  Log::Debug("Loading scene \"{}\" took {} seconds to complete.", sceneName,
             FormatGeneral(static_cast<float>(Time::time() - start)));
}

void AppController::ShowFallback(FallbackMessage message) {
  // Stored before the load is asked for, so that the scene finds its message when it opens.
  Service<FallbackMessage>() = std::move(message);
  LoadScene("Fallback");
}

void AppController::ShowLoadingOverlay(bool instant) const {
  if (loadingCanvasOverlay) loadingCanvasOverlay->Enter(instant);
}

void AppController::HideLoadingOverlay() const {
  if (loadingCanvasOverlay) loadingCanvasOverlay->Exit();
}

void AppController::UpdateAppVersionOverlay() const {
  // Both the overlay and its text are optional, and without either there is nothing to update.
  if (!buildVersionOverlayBehaviour || !buildVersionOverlayBehaviour->appVersionText) return;
  buildVersionOverlayBehaviour->appVersionText->setText(VersionOverlay::VersionText());
}

// --- What the parts do.

RoutineHandle AppController::InitApp() { return StartRoutine(parts_->appLoader.Load()); }
void AppController::SetCurrentI18n(const std::string& languageCode) {
  parts_->appLoader.SettleTexts(languageCode);
}
void AppController::SetCurrentLanguage(const std::string& languageCode) {
  parts_->appLoader.ChooseLanguage(languageCode);
}
std::string AppController::GetSystemLanguage() { return AppLoader::SystemLanguage(); }
Culture AppController::GetCultureInfo(std::string_view languageCode) {
  return AppLoader::CultureOf(languageCode);
}

void AppController::ProceedAfterAppLoader() {
  // This is also where a sign-out ends. The back key must not lead past the sign-in.
  parts_->navigator.ForgetHistory();
  parts_->road.ApplyVersionPolicy();
}
void AppController::ProceedAfterWelcome() { parts_->road.AfterWelcome(); }
void AppController::ProceedAfterSelectLanguage() {
  // The language is made ready first, so that the log line and the scene that loads the data come
  // after the change.
  parts_->appLoader.PrepareLanguage();
  Log::Message("Current Language Code: {}", currentLanguageCode);
  LoadScene("DataLoader");
}
void AppController::ProceedAfterDataLoader() { parts_->road.AfterDataLoader(); }
void AppController::CallAppSelectLanguage() { parts_->road.SelectLanguageAgain(); }
void AppController::CallAppDataLoaderUpdate() { parts_->road.LoadDataAgain(); }
std::string AppController::updateSnoozeKey() const {
  // The language is part of the key, so putting off an update in "en" leaves the one in "es" to be
  // asked about.
  return ControllerSettingsKey("LastUpdateSnoozeDate." + currentLanguageCode);
}

bool AppController::LoadPage(std::shared_ptr<PageData> pageData, std::string linkParams) {
  // The overloads differ only in how they name the page; all of them end in the navigator, whose
  // answer is returned as it is.
  return parts_->navigator.Open({std::move(pageData), std::move(linkParams)});
}
bool AppController::LoadPage(std::uint64_t pageId, std::string linkParams) {
  return parts_->navigator.OpenPage(pageId, std::move(linkParams));
}
bool AppController::LoadPageByNode(std::uint64_t nodeId, std::string linkParams) {
  return parts_->navigator.OpenNode(nodeId, std::move(linkParams));
}
RoutineHandle AppController::LoadPageFromAssetBundle(std::shared_ptr<SceneBundle> bundle,
                                                     std::shared_ptr<PageData> pageData) {
  // Started on the controller rather than on an object of the scene, so the routine goes on when
  // that scene is replaced.
  return StartRoutine(parts_->navigator.OpenFromBundle(std::move(bundle), std::move(pageData)));
}
// Back and forward are routines and may still be running when these return, so don't count on the
// page having changed by the next line.
void AppController::GoBackInHistory() { StartRoutine(parts_->navigator.Go(Navigator::Move::Back)); }
void AppController::GoForwardInHistory() {
  StartRoutine(parts_->navigator.Go(Navigator::Move::Forward));
}
void AppController::GoToRoot() { parts_->navigator.GoToRoot(); }
void AppController::GoUp() { parts_->navigator.GoUp(); }

RoutineHandle AppController::LoadTemplate(std::uint64_t templateId) {
  return StartRoutine(parts_->navigator.LoadTemplate(templateId));
}
RoutineHandle AppController::PopulateTemplate(std::shared_ptr<PageData> pageData) {
  // Filling a whole scene is a routine that can take several frames, while the two methods below
  // do their part within the call.
  return StartRoutine(PageFiller::FillScene(std::move(pageData)));
}
void AppController::PopulateTemplateObject(TemplateObject& object,
                                           const PageObjectData* pageObject) {
  PageFiller::FillObject(object, pageObject);
}
void AppController::PopulateTemplateContent(TemplateObject& object, PropertyData& property,
                                            const PageContentData* pageContent) {
  PageFiller::FillBinding(object, property, pageContent);
}

}  // namespace VostDigital::TavioStudio
