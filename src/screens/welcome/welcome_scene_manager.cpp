#include "screens/welcome/welcome_scene_manager.h"

#include "app/app_controller.h"
#include "app/cached_login.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/reflection/reflect.h"
#include "foundation/scene/delay_utils.h"
#include "foundation/text/numbers.h"
#include "screens/internal/forms.h"
#include "screens/overlays/build_version_overlay_behaviour.h"
#include "screens/welcome/sign_in_failure.h"
#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio {
namespace {

// With no server to ask, a key is known only if it is the one that the server last accepted.
bool VouchesFor(const LoginData& record, const std::string& username, const std::string& password) {
  return !record.invalid && !record.loginResponseObject.access_token.empty() &&
         record.username == ToLowerInvariant(username) && record.password == password;
}

double LoginSessionDays() {
  const auto& app = AppState::Current().appData;
  return app ? app->loginSessionDays : 0;
}

}  // namespace

REFLECT(WelcomeSceneManager) {
  REFLECT_FIELD(automaticSignIn);
  REFLECT_FIELD(usernameInputField);
  REFLECT_FIELD(passwordInputField);
  REFLECT_FIELD(signInButton);
  REFLECT_FIELD(signUpButton);
  REFLECT_FIELD(recoverButton);
  REFLECT_FIELD(confirmationPopup);
  REFLECT_FIELD(signUpForm);
  REFLECT_FIELD(teamPanel);
  REFLECT_FIELD(recoverPanel);
  REFLECT_FIELD(hidedPanel);
  REFLECT_FIELD(environmentText);
  REFLECT_FIELD(webViewBehaviour);
  REFLECT_FIELD(OnSignInBegin);
  REFLECT_FIELD(OnSignInSuccess);
  REFLECT_FIELD(OnErrorUnknown);
  REFLECT_FIELD(OnSignInError);
  REFLECT_FIELD(OnSignInErrorDueNetwork);
  REFLECT_FIELD(OnSignInErrorDueUnauthorized);
  REFLECT_FIELD(OnSignInErrorDueNotFound);
  REFLECT_FIELD(OnSignInErrorDueForbidden);
  REFLECT_FIELD(OnBusyChanged);
  REFLECT_OPERATION(SignIn);
  REFLECT_OPERATION(DoSignIn);
  REFLECT_OPERATION(OnButtonHidden);
  REFLECT_OPERATION(ExternalSignIn);
}

void WelcomeSceneManager::Start() {
  FadeIn();
  WirePanels();
  if (!AppController::instance()) return;
  const bool automatic = RecallLastSignIn();
  if (const auto& app = AppState::Current().appData; app && !app->externalLoginUrl.empty()) {
    StartOutsideSignIn(automatic);
  } else if (automatic) {
    SignInAgain();
  }
}

bool WelcomeSceneManager::RecallLastSignIn() {
  cachedLoginData = CachedLogin::Get();
  if (!cachedLoginData) return false;

  const LoginData& record = *cachedLoginData;
  const bool hasTeam = !record.teamToken.empty();
  const bool ownKey = !record.invalid && automaticSignIn != AutomaticSignInOptions::Disabled;
  if (!ownKey && !hasTeam) return false;
  const std::string& key = ownKey ? record.password : record.teamToken;
  if (automaticSignIn != AutomaticSignInOptions::Enabled) {
    FillKeyFields(ownKey ? record.username : key, key);
    return false;
  }
  heldKey_ = key;
  return true;
}

void WelcomeSceneManager::WirePanels() {
  const auto signIn = [this] { SignIn(); };
  signInButton->onClick.AddListener(this, signIn);
  signUpButton->onClick.AddListener(this, [this] { signUpForm->Open(); });
  recoverButton->onClick.AddListener(this, [this] { recoverPanel->SetActive(true); });

  // With the code, the key of the attempt that asked for it goes again.
  confirmationPopup->OnConfirmed.AddListener(this, [this] { SignInAgain(); });
  signUpForm->OnRegistered.AddListener(this, [this](const auto& username, const auto& password) {
    FillKeyFields(username, password);
  });
  signUpForm->OnSignUpSuccess.AddListener(this, signIn);
  teamPanel->OnMemberChosen.AddListener(
      this, [this](const std::string& username) { SignInHolding(username); });
}

void WelcomeSceneManager::FillKeyFields(const std::string& username, const std::string& password) {
  Forms::Fill(usernameInputField, username);
  Forms::Fill(passwordInputField, password);
}

void WelcomeSceneManager::SignIn() {
  heldKey_.reset();
  SignInAgain();
}

void WelcomeSceneManager::SignInHolding(const std::string& key) {
  heldKey_ = key;
  SignInAgain();
}

void WelcomeSceneManager::SignInAgain() {
  OnBusyChanged.Invoke(true);
  DelayUtils::WaitForSeconds(*this, 1, false, [this] { DoSignIn(); });
}

void WelcomeSceneManager::DoSignIn() {
  const InputField* smsCode = confirmationPopup->smsCodeInputField;
  if (heldKey_) return SignInWithValues(*heldKey_, *heldKey_, Forms::TrimmedTextOf(smsCode));
  SignInWithInputs(usernameInputField, passwordInputField, smsCode);
}

void WelcomeSceneManager::SignInWithInputs(const InputField* username, const InputField* password,
                                           const InputField* smsCode) {
  const std::string key = Forms::TrimmedTextOf(password ? password : username);
  SignInWithValues(key, key, Forms::TrimmedTextOf(smsCode));
}

void WelcomeSceneManager::SignInWithValues(const std::string& username, const std::string& password,
                                           const std::string& smsCode) {
  AppController* app = AppController::instance();
  if (!app) return Log::Error("Will not sign in because AppController is null.");

  OnSignInBegin.Invoke();
  const auto answered = [self = Ref(this), username, password, sentAt = Clock::Read().Uptime()](
                            std::int64_t code, const std::string& error) {
    if (!self) return;
    // An answer that came at once would make the busy sign flicker. The pace is logged, so that a
    // timing of the sign-in can take off this wait and nothing else.
    const float pace = Random::Range(0.5f, 1);
    Log::Message("Handling the sign-in's answer no sooner than {} s after its request.",
                 FormatGeneral(pace));
    const double waited = (Clock::Read().Uptime() - sentAt).totalSeconds();
    self->StartRoutine(
        self->HandleAnswer({username, password, code, error, RuntimeServerManager::loginResponse()},
                           pace - static_cast<float>(waited)));
  };
  app->CallPlayerLogin(username, password, smsCode, answered);
}

Routine WelcomeSceneManager::HandleAnswer(Attempt attempt, float pause) {
  co_await WaitForSeconds(pause);
  if (attempt.code <= 0) {
    HandleNoConnection(std::move(attempt));
  } else if (!attempt.answer) {
    HandleFailure(attempt);
  } else if (attempt.answer->access_token.empty()) {
    ShowTeamPanel(attempt.username, *attempt.answer);
  } else {
    co_await RuntimeServerManager::GetPlayerInfo(AppState::Current(), AppState::LogErrorIfFails);
    attempt.profile = RuntimeServerManager::playerInfoResponse();
    co_await CacheLoginDataCoroutine(std::move(attempt));
    FinishSignIn();
  }
}

void WelcomeSceneManager::HandleNoConnection(Attempt attempt) {
  if (const auto team = TeamPanel::ReadCachedTeam(attempt.username)) {
    AppState::LogErrorIfFails(attempt.error);
    Log::Message("Allowing team to sign in because it is cached.");
    if (cachedLoginData) cachedLoginData->invalid = false;
    return ShowTeamPanel(attempt.username, *team);
  }

  if (cachedLoginData && VouchesFor(*cachedLoginData, attempt.username, attempt.password)) {
    const double days = (DateTime::UtcNow() - cachedLoginData->loginDateAsDateTime()).totalDays();
    Log::Warning("Days offline: {}.", FormatGeneral(days));
    Log::Message("{}", attempt.error);
    if (days < LoginSessionDays()) {
      Log::Message("Allowing to sign in because offline period is valid.");
      return FinishSignIn();
    }
    Log::Message("Not allowed to sign in because offline period is invalid.");
    attempt.code = SignInFailure::kOfflineTooLong;
  }
  HandleFailure(attempt);
}

void WelcomeSceneManager::HandleFailure(const Attempt& attempt) {
  using enum SignInFailure::Cause;
  const SignInFailure failure = SignInFailure::Of(attempt.code, attempt.error, LoginSessionDays());

  OnBusyChanged.Invoke(false);
  confirmationPopup->HideControls();
  OnSignInError.Invoke(SignInFailure::GeneralMessage());
  if (failure.opensPopup) {
    confirmationPopup->ShowConfirmationPopup(failure.asksForSmsCode, !failure.awaitsConfirmation);
  }
  // So that the next start comes back with the new account's key.
  if (failure.awaitsConfirmation) StartRoutine(CacheLoginDataCoroutine(attempt));

  switch (failure.cause) {
    case Network:
      return OnSignInErrorDueNetwork.Invoke(failure.message);
    case Unauthorized:
      return OnSignInErrorDueUnauthorized.Invoke(failure.message);
    case NotFound:
      return OnSignInErrorDueNotFound.Invoke(failure.message);
    case Forbidden:
      return OnSignInErrorDueForbidden.Invoke(failure.message);
    case Unknown:
      return OnErrorUnknown.Invoke();
  }
}

void WelcomeSceneManager::ShowTeamPanel(const std::string& key, const LoginResponseObject& team) {
  OnBusyChanged.Invoke(false);
  teamPanel->ShowTeamPanel(key, team);
}

void WelcomeSceneManager::OnButtonHidden() {
  Log::Message("OnButtonHidden {}", EnumName(AppState::Current().buildType));
  if (++showCount_ <= 5) return;

  Log::Message("ENABLE SELECT ENV");
  environmentText->setText(fmt::format("{}\n{}", BuildVersionOverlayBehaviour::GetVersionString(),
                                       RuntimeServerManager::GetHostURL()));
  hidedPanel->SetActive(true);
}

}  // namespace VostDigital::TavioStudio
