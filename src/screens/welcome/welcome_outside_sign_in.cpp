// The way in through the page of the app's identity provider.

#include "app/app_controller.h"
#include "device/device_info.h"
#include "engine/core/runtime.h"
#include "engine/input/event_system.h"
#include "engine/scene/scene_object.h"
#include "foundation/text/strings.h"
#include "screens/welcome/sign_in_failure.h"
#include "screens/welcome/welcome_scene_manager.h"
#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio {
namespace {

using Libs::UIExtensions::InAppWebView;

// The provider's page ends on an address of this scheme, whose query holds the tokens.
constexpr const char* kScheme = "vuvarazo";

bool HasConnection() { return Service<DeviceInfo>().reachability() != Reachability::None; }

std::string ArgumentOf(const LinkActivation& message, const std::string& name) {
  const auto found = message.query.find(name);
  return found == message.query.end() ? "" : found->second;
}

}  // namespace

void WelcomeSceneManager::StartOutsideSignIn(bool automatic) {
  // The provider's page stands for the key.
  for (const InputField* field : {usernameInputField.get(), passwordInputField.get()}) {
    if (field && field->sceneObject().parent()) field->sceneObject().parent()->SetActive(false);
  }
  // With no key to send, the button opens the page again.
  signInButton->onClick.RemoveListenersOf(this);
  signInButton->onClick.AddListener(this, [this] {
    if (HasConnection()) return ExternalSignIn();
    OnSignInError.Invoke(SignInFailure::GeneralMessage());
    OnSignInErrorDueNetwork.Invoke(SignInFailure::NetworkMessage());
  });
  if (!automatic) return ExternalSignIn();

  const LoginData& record = *cachedLoginData;
  if (!IsBlank(record.externalLoginToken)) {
    ValidateExternalSignIn(record.username, record.externalLoginToken,
                           record.externalLoginRefreshToken);
  } else if (HasConnection()) {
    ExternalSignIn();
  } else {
    SignInAgain();
  }
}

InAppWebView* WelcomeSceneManager::OutsideView() const {
  return webViewBehaviour ? webViewBehaviour->sceneObject().GetComponent<InAppWebView>() : nullptr;
}

void WelcomeSceneManager::ExternalSignIn() {
  if (!HasConnection()) return;
  if (!webViewBehaviour) return Log::Error("Will not open the outside sign-in without a web view.");

  OnSignInBegin.Invoke();
  webViewBehaviour->sceneObject().SetActive(true);
  InAppWebView* view = OutsideView();
  view->onMessageReceived.RemoveListenersOf(this);
  view->onMessageReceived.AddListener(
      this, [this](const LinkActivation& message) { ExternalSignInReturn(message); });
  view->AddUrlScheme(kScheme);
  webViewBehaviour->OpenWebView(AppState::Current().appData->externalLoginUrl);
  // The keys go to the page, for its fields and links.
  Service<EventSystem>().SetSelected(&webViewBehaviour->sceneObject());
}

void WelcomeSceneManager::ExternalSignInReturn(const LinkActivation& message) {
  const std::string token = ArgumentOf(message, "token");
  const std::string refreshToken = ArgumentOf(message, "refresh_token");
  // The tokens are the account's keys, so only their expiry goes into the log.
  Log::Message("The outside sign-in returned, valid until {}.",
               ArgumentOf(message, "expire_date*"));

  InAppWebView* view = OutsideView();
  view->onMessageReceived.RemoveListenersOf(this);
  view->RemoveUrlScheme(kScheme);
  view->Hide();
  webViewBehaviour->sceneObject().SetActive(false);
  ValidateExternalSignIn(cachedLoginData ? cachedLoginData->username : "", token, refreshToken);
}

void WelcomeSceneManager::ValidateExternalSignIn(const std::string& username,
                                                 const std::string& token,
                                                 const std::string& refreshToken) {
  OnBusyChanged.Invoke(true);
  RuntimeServerManager::ExternalLogin(
      *this, AppState::Current().appId, username, token, refreshToken,
      [self = Ref(this)](std::int64_t code,
                         std::shared_ptr<RuntimeServerManager::ExternalLoginDataReturn> answer,
                         const std::string& error) {
        if (self) self->OnExternalLoginAnswered(code, answer.get(), error);
      });
}

void WelcomeSceneManager::OnExternalLoginAnswered(
    std::int64_t code, const AccountRecords::ExternalLoginDataReturn* answer,
    const std::string& error) {
  // Opening the page again at once would send the same refused return, as often as it can.
  if (code == 400 || code == 401 || code == 403) {
    Log::Warning("The server refused the outside sign-in's return: {}.", code);
    OnBusyChanged.Invoke(false);
    return OnSignInError.Invoke(
        AppState::GetI18n("app.signin.outside.refused",
                          "Your sign-in was not accepted. Press Sign in to try again."));
  }
  // Without a connection, the record of the last sign-in decides.
  if (code <= 0) return SignInAgain();
  if (code == 200 && answer) {
    externalLoginToken = answer->accessToken;
    externalLoginRefreshToken = answer->refreshToken;
    externalLoginExpirationDate = answer->expiration;
    Log::Message("The outside sign-in was accepted for {}, valid until {}.", answer->username,
                 answer->expiration);
    return SignInHolding(answer->username);
  }

  Log::Error("{}", error);
  OnBusyChanged.Invoke(false);
  OnSignInError.Invoke(SignInFailure::GeneralMessage());
  OnSignInErrorDueNetwork.Invoke(SignInFailure::NetworkMessage());
}

}  // namespace VostDigital::TavioStudio
