/*
 * Builds one button per language from a model and leads on according to the choice. Whether a page
 * is open, judged by the controller's current page id, decides if the close button shows, where
 * Close leads, and what choosing the current language does.
 */
#include "screens/select_language_screen_manager.h"

#include "app/app_controller.h"
#include "engine/controls/button.h"
#include "engine/reflection/reflect.h"
#include "screens/internal/lists.h"

namespace VostDigital::TavioStudio {
namespace {

void ShowPart(SceneObject& row, const std::string& name, bool shown) {
  // Searches the row at every depth and switches each object of that name, so a row without one is
  // left alone.
  for (SceneObject* part : row.Subtree()) {
    if (part->name() == name) part->SetActive(shown);
  }
}

}  // namespace

REFLECT(SelectLanguageScreenManager) {
  REFLECT_FIELD(container);
  REFLECT_FIELD(baseButton);
  REFLECT_FIELD(closeButton);
  REFLECT_OPERATION(Close);
}

bool SelectLanguageScreenManager::IsOpenedFromAPage() {
  const AppController* app = AppController::instance();
  return app && app->currentPageId != 0;
}

void SelectLanguageScreenManager::Close() {
  AppController& app = AppController::Current();
  if (!IsOpenedFromAPage()) return app.GoBackInHistory();
  app.LoadPage(app.currentPageId, app.currentLinkParams);
}

void SelectLanguageScreenManager::Start() {
  // The model stays in the scene, hidden; AddRow shows each copy.
  baseButton->SetActive(false);
  if (closeButton) closeButton->SetActive(IsOpenedFromAPage());
  AppController* app = AppController::instance();
  if (!app || !app->appData) return Log::Error("AppData is null!");

  for (const LanguageData& language : app->appData->langs) {
    SceneObject& row = Lists::AddRow(*baseButton, *container, language.code);
    row.GetComponentInChildren<Text>()->setText(language.name);
    const bool current = language.code == app->currentLanguageCode;
    ShowPart(row, "Current", current);
    ShowPart(row, "Chevron", !current);
    // The code is copied into the handler, because the loop's reference does not last until the
    // click.
    row.GetComponent<Button>()->onClick.AddListener(this, [this, app, code = language.code] {
      // Without a page to return to, even the current language is set again and the app proceeds.
      if (code == app->currentLanguageCode && IsOpenedFromAPage()) return Close();
      app->SetCurrentLanguage(code);
      app->ProceedAfterSelectLanguage();
    });
  }
}

}  // namespace VostDigital::TavioStudio
