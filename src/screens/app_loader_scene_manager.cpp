#include "screens/app_loader_scene_manager.h"

#include "app/app_controller.h"
#include "engine/reflection/reflect.h"

namespace VostDigital::TavioStudio {

REFLECT(AppLoaderSceneManager) {}

void AppLoaderSceneManager::Awake() {
  FadingScreen::Awake();
  // It has no fade-in.
  ShowFade(Lerp(1, 0, fadeCurve.Evaluate(0)));
}

void AppLoaderSceneManager::Start() {
  AppController* app = AppController::instance();
  if (!app) return;
  app->OnAppLoadFinished.AddListener(this, [this] { OnLoadFinished(); });
  app->InitApp();
}

void AppLoaderSceneManager::OnLoadFinished() {
  AfterMinimumStay([this] { FadeOut([] { AppController::Current().ProceedAfterAppLoader(); }); });
}

}  // namespace VostDigital::TavioStudio
