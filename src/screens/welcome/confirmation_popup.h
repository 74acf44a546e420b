#pragma once

#include "engine/controls/button.h"
#include "engine/controls/input_field.h"

namespace VostDigital::TavioStudio {

// Tells the learner that the account waits for its confirmation, and takes the code of an SMS.
class ConfirmationPopup : public Component {
  REFLECTED(ConfirmationPopup, Component)

 public:
  Ref<SceneObject> errorPanel;
  Ref<InputField> smsCodeInputField;
  Ref<Button> confirmSigninButton;
  // The popup has closed, with the code left in its field for the next sign-in.
  Event<> OnConfirmed;
  // One of these as it opens: the account waits for its confirmation, or the server refused the
  // code that was sent, which the scene shows as an error.
  Event<> OnAwaiting, OnCodeRefused;

  void ShowConfirmationPopup(bool useSMSInput, bool codeRefused);
  void HideControls();
  void Confirm();
  // Drops the code.
  void Close() { ClearSMSInput(true); }

 private:
  void ClearSMSInput(bool close);
};

}  // namespace VostDigital::TavioStudio
