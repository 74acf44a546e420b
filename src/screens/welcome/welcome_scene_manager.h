#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/controls/button.h"
#include "engine/controls/input_field.h"
#include "foundation/model/login_data.h"
#include "foundation/scene/dynamic_events.h"
#include "pages/content/web_view_behaviour.h"
#include "screens/fading_screen.h"
#include "screens/welcome/confirmation_popup.h"
#include "screens/welcome/sign_up_form.h"
#include "screens/welcome/team_panel.h"
#include "server/account_records.h"

namespace VostDigital::TavioStudio {

// The script of "Welcome". Every way in ends in its sign-in with one key; when somebody is signed
// in, it fades out and hands over to the controller.
class WelcomeSceneManager : public FadingScreen {
  REFLECTED(WelcomeSceneManager, FadingScreen)

 public:
  // What the record of the last sign-in does when the scene starts.
  enum class AutomaticSignInOptions { Enabled, OnlyFill, Disabled };

  AutomaticSignInOptions automaticSignIn = AutomaticSignInOptions::Enabled;
  // Usually one field serves as both.
  Ref<InputField> usernameInputField, passwordInputField;
  Ref<Button> signInButton, signUpButton, recoverButton;
  Ref<ConfirmationPopup> confirmationPopup;
  Ref<SignUpForm> signUpForm;
  Ref<TeamPanel> teamPanel;
  Ref<SceneObject> recoverPanel, hidedPanel;
  // In the hidden panel: which build this is and which server it talks to.
  Ref<Text> environmentText;
  // Of the outside sign-in page. Its object is switched on only while the page is wanted, so that
  // a sign-in with a key never starts the browser.
  Ref<WebViewBehaviour> webViewBehaviour;

  Event<> OnSignInBegin, OnSignInSuccess, OnErrorUnknown;
  // A failure raises the first of these, then one of the others or OnErrorUnknown.
  DynamicStringEvent OnSignInError, OnSignInErrorDueNetwork, OnSignInErrorDueUnauthorized,
      OnSignInErrorDueNotFound, OnSignInErrorDueForbidden;
  // True from SignIn on, and false again when an attempt ends with the learner still here.
  DynamicBoolEvent OnBusyChanged;

  // As last read or written; null without one.
  std::shared_ptr<LoginData> cachedLoginData;
  // Of an outside sign-in that the server has accepted. They go into the next record.
  std::string externalLoginToken, externalLoginRefreshToken, externalLoginExpirationDate;

  // DoSignIn with the key that the learner typed, a second later.
  void SignIn();
  // With the key that the app holds, when it signs in by itself, else with the fields.
  void DoSignIn();
  // Any of the fields may be null.
  void SignInWithInputs(const InputField* username, const InputField* password,
                        const InputField* smsCode);
  void SignInWithValues(const std::string& username, const std::string& password,
                        const std::string& smsCode);
  void FillKeyFields(const std::string& username, const std::string& password);
  // From the sixth call on, shows the hidden panel.
  void OnButtonHidden();

  // In welcome_outside_sign_in.cpp. The page of the app's identity provider; without a connection
  // nothing happens.
  void ExternalSignIn();
  // The server turns the provider's tokens into a user name, which then signs in as a key. Refused
  // tokens are said so, and the sign-in button opens the page again.
  void ValidateExternalSignIn(const std::string& username, const std::string& token,
                              const std::string& refreshToken);

 protected:
  void Start() override;

 private:
  struct Attempt {
    std::string username, password;
    std::int64_t code = 0;
    std::string error;
    // Null unless the server accepted the key.
    std::shared_ptr<LoginResponseObject> answer;
    std::shared_ptr<PlayerInfoResponseObject> profile;
  };

  // Holds the record's key, or fills the key fields with it when the scene only fills them. True
  // when it should also sign in by itself.
  bool RecallLastSignIn();
  // A key that the learner did not type, a team member's or the record's, is her way in all the
  // same: it is held here and never drawn in the field.
  void SignInHolding(const std::string& key);
  // With the key of the last attempt.
  void SignInAgain();
  void WirePanels();

  Routine HandleAnswer(Attempt attempt, float pause);
  void HandleNoConnection(Attempt attempt);
  void HandleFailure(const Attempt& attempt);
  void ShowTeamPanel(const std::string& key, const LoginResponseObject& team);

  // In welcome_outside_sign_in.cpp.
  void StartOutsideSignIn(bool automatic);
  void ExternalSignInReturn(const LinkActivation& message);
  void OnExternalLoginAnswered(std::int64_t code,
                               const AccountRecords::ExternalLoginDataReturn* answer,
                               const std::string& error);
  Libs::UIExtensions::InAppWebView* OutsideView() const;

  // In welcome_sign_in_record.cpp.
  Routine CacheLoginDataCoroutine(Attempt attempt);
  Routine LeaveLastUser(Attempt attempt);
  void FinishSignIn();

  std::optional<std::string> heldKey_;
  bool isCaching_ = false;
  std::int32_t showCount_ = 0;
};

}  // namespace VostDigital::TavioStudio
