#include "screens/welcome/login_type_controller.h"

#include "engine/core/runtime.h"
#include "engine/reflection/reflect.h"
#include "engine/scene/scene_manager.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio {

REFLECT(LoginTypeController) {
  REFLECT_FIELD(loginHud);
  REFLECT_FIELD(autoLogin);
  REFLECT_OPERATION(AutoLogin);
  REFLECT_OPERATION(SkipLogin);
}

void LoginTypeController::AutoLogin() {
  welcome_ = Service<SceneManager>().FindComponent<WelcomeSceneManager>();
  loginHud->SetActive(!autoLogin);
  if (autoLogin) SkipLogin();
}

void LoginTypeController::SkipLogin() {
  const std::string identifier = AppState::GetDeviceUniqueIdentifier().identifier;
  welcome_->FillKeyFields(identifier, identifier);
  // Whoever knows the identifier can have the account's key for it.
  Log::Message("The username is... ***");
  welcome_->signUpForm->SignUpWithInputs({.name = welcome_->usernameInputField}, identifier);
}

}  // namespace VostDigital::TavioStudio
