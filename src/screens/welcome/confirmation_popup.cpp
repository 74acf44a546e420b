/*
 * Opens and closes the popup by switching errorPanel, and puts the code field and the button in
 * the state the sign-in needs. Confirm keeps the code for its listeners, while Close clears it.
 */
#include "screens/welcome/confirmation_popup.h"

#include "engine/reflection/reflect.h"

namespace VostDigital::TavioStudio {

REFLECT(ConfirmationPopup) {
  REFLECT_FIELD(errorPanel);
  REFLECT_FIELD(smsCodeInputField);
  REFLECT_FIELD(confirmSigninButton);
  REFLECT_FIELD(OnAwaiting);
  REFLECT_FIELD(OnCodeRefused);
  REFLECT_OPERATION(Confirm);
  REFLECT_OPERATION(Close);
}

void ConfirmationPopup::ShowConfirmationPopup(bool useSMSInput, bool codeRefused) {
  ClearSMSInput(false);
  smsCodeInputField->sceneObject().SetActive(useSMSInput);
  // Undoes an earlier HideControls.
  confirmSigninButton->sceneObject().SetActive(true);
  if (useSMSInput) smsCodeInputField->Select();
  (codeRefused ? OnCodeRefused : OnAwaiting).Invoke();
}

void ConfirmationPopup::HideControls() {
  smsCodeInputField->sceneObject().SetActive(false);
  confirmSigninButton->sceneObject().SetActive(false);
}

void ConfirmationPopup::Confirm() {
  // The popup is hidden before the listeners run, so one that opens it again is not overruled.
  errorPanel->SetActive(false);
  OnConfirmed.Invoke();
}

void ConfirmationPopup::ClearSMSInput(bool close) {
  smsCodeInputField->setText("");
  errorPanel->SetActive(!close);
}

}  // namespace VostDigital::TavioStudio
