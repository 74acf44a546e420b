#include "screens/select_language_screen_manager.h"

#include "app/app_controller.h"
#include "engine/controls/button.h"
#include "engine/reflection/reflect.h"
#include "screens/internal/lists.h"

namespace VostDigital::TavioStudio {

REFLECT(SelectLanguageScreenManager) {
  REFLECT_FIELD(container);
  REFLECT_FIELD(baseButton);
}

void SelectLanguageScreenManager::Start() {
  baseButton->SetActive(false);
  AppController* app = AppController::instance();
  if (!app || !app->appData) return Log::Error("AppData is null!");

  for (const LanguageData& language : app->appData->langs) {
    const SceneObject& row = Lists::AddRow(*baseButton, *container, language.code);
    row.GetComponentInChildren<Text>()->setText(language.name);
    row.GetComponent<Button>()->onClick.AddListener(this, [app, code = language.code] {
      app->SetCurrentLanguage(code);
      app->ProceedAfterSelectLanguage();
    });
  }
}

}  // namespace VostDigital::TavioStudio
