/*
 * Runs the loading screen, from subscribing to the controller's events to fading out when the load
 * is over. If the controller asks which downloads to make, the panel opens, and its two buttons
 * lead into one routine: finishing downloads the chosen nodes, closing only the root. That routine
 * either reports the load as finished or offers the learner a way on after a cancellation.
 */
#include "screens/loader/data_loader_scene_manager.h"

#include "app/app_controller.h"
#include "app/localized_text.h"
#include "engine/reflection/reflect.h"

namespace VostDigital::TavioStudio {
namespace {

std::uint64_t RootNodeId() { return AppState::Current().pageCollection()->rootPageNodeId; }

}  // namespace

REFLECT(DataLoaderSceneManager) {
  REFLECT_FIELD(loadingText);
  REFLECT_FIELD(downloadSlider);
  REFLECT_FIELD(downloadPanel);
}

void DataLoaderSceneManager::Awake() {
  FadingScreen::Awake();
  RefreshCaption();
  downloadPanel->downloadPanelFinishButton->onClick.AddListener(this, [this] { InitDownload(); });
  downloadPanel->downloadPanelCloseButton->onClick.AddListener(this, [this] { SkipDownload(); });

  // Subscribed here because Start begins the load, and its events must find their listeners in
  // place.
  AppController& app = AppController::Current();
  app.OnDataLoadFinished.AddListener(this, [this] { OnDataLoadFinished(); });
  app.OnDownloadProgressUpdated.AddListener(
      this, [this](double progress) { OnDownloadProgressUpdated(progress); });
  app.OnWaitingForDownloadList.AddListener(
      this, [this](const auto& entries) { OnWaitingForDownloadList(entries); });
}

void DataLoaderSceneManager::Start() {
  FadeIn();
  AppController::Current().InitDataLoader();
}

void DataLoaderSceneManager::OnDownloadProgressUpdated(double progress) {
  downloadSlider->sceneObject().SetActive(true);
  downloadSlider->setNormalizedValue(static_cast<float>(progress));
  RefreshCaption();
}

void DataLoaderSceneManager::OnWaitingForDownloadList(std::vector<AppState::DownloadData> entries) {
  // The entries move into the callback, since the panel may open only after this call has
  // returned.
  AfterMinimumStay([this, entries = std::move(entries)] { ShowDownloadPanel(entries); });
}

void DataLoaderSceneManager::ShowDownloadPanel(
    const std::vector<AppState::DownloadData>& entries) const {
  downloadPanel->Show(entries, RootNodeId());
}

void DataLoaderSceneManager::RefreshCaption() {
  // The present text is the fallback, so a caption without a translation stays as it is.
  loadingText->setText(LocalizedText::Find("app.loading", loadingText->text()));
}

void DataLoaderSceneManager::Exit() {
  RefreshCaption();
  // The order is the minimum stay, then the fade, and only then the controller's next step.
  AfterMinimumStay([this] { FadeOut([] { AppController::Current().ProceedAfterDataLoader(); }); });
}

void DataLoaderSceneManager::InitDownload() {
  StartRoutine(InitDownloadCoroutine(downloadPanel->ChosenNodeIds(), true));
}

void DataLoaderSceneManager::SkipDownload() {
  StartRoutine(InitDownloadCoroutine({RootNodeId()}, false));
}

Routine DataLoaderSceneManager::InitDownloadCoroutine(std::vector<std::uint64_t> nodeIds,
                                                      bool retry) {
  AppController& app = AppController::Current();
  // Shared, since the download runs on the controller and can outlive this routine.
  const auto canceled = std::make_shared<bool>(false);
  downloadPanel->downloadPanel->SetActive(false);
  co_await app.DownloadPageNodes(std::move(nodeIds), true, [canceled] { *canceled = true; });

  // The flag is set by the callback alone, so a download that ends without it counts as finished.
  if (!*canceled) {
    app.NotifyDataLoadFinished();
  } else if (retry) {
    downloadPanel->downloadPanel->SetActive(true);
  } else {
    // The action captures the controller and not this screen, so it does not depend on the screen
    // still being there.
    app.ShowFallback(
        {AppState::GetI18n("app.missing.page.contents"), AppState::GetI18n("app.retry"),
         /*actionRequiresFadeOut=*/true, [&app] { app.ProceedAfterSelectLanguage(); }});
  }
}

}  // namespace VostDigital::TavioStudio
