#pragma once

#include "engine/scene/scene_object.h"

namespace VostDigital::TavioStudio {

// The script of "SelectLanguage": a button for each of the app's languages.
class SelectLanguageScreenManager : public Component {
  REFLECTED(SelectLanguageScreenManager, Component)

 public:
  Ref<SceneObject> container;
  // Copied for each language. Its first text gets the name.
  Ref<SceneObject> baseButton;

 protected:
  void Start() override;
};

}  // namespace VostDigital::TavioStudio
