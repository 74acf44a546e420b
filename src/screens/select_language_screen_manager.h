#pragma once

#include "engine/scene/scene_object.h"

namespace VostDigital::TavioStudio {

// The script of "SelectLanguage": a button for each of the app's languages, the current one marked.
// Opened from a page, it can be closed, which shows that page again; choosing the current language
// does the same.
class SelectLanguageScreenManager : public Component {
  REFLECTED(SelectLanguageScreenManager, Component)

 public:
  Ref<SceneObject> container;
  // Copied for each language. Its first text gets the name, and its object `Current` is shown in
  // the copy of the current language, whose `Chevron` is hidden.
  Ref<SceneObject> baseButton;
  // Shown only when there is a page to go back to.
  Ref<SceneObject> closeButton;

  // Back to the page that it was opened from; without one, as the back key does elsewhere.
  void Close();

 protected:
  void Start() override;

 private:
  static bool IsOpenedFromAPage();
};

}  // namespace VostDigital::TavioStudio
