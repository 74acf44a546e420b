#pragma once

#include "screens/welcome/welcome_scene_manager.h"

namespace VostDigital::TavioStudio {

// For an app whose learners have no key: the device registers itself and signs in.
class LoginTypeController : public Component {
  REFLECTED(LoginTypeController, Component)

 public:
  // The form for a key, shown only without autoLogin.
  Ref<SceneObject> loginHud;
  bool autoLogin = false;

  void AutoLogin();
  void SkipLogin();

 protected:
  void Awake() override { AutoLogin(); }

 private:
  Ref<WelcomeSceneManager> welcome_;
};

}  // namespace VostDigital::TavioStudio
