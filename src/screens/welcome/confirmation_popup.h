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

  void ShowConfirmationPopup(bool useSMSInput);
  void HideControls();
  void Confirm();
  // Drops the code.
  void Close() { ClearSMSInput(true); }

 private:
  void ClearSMSInput(bool close);
};

}  // namespace VostDigital::TavioStudio
