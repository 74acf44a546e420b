#include "screens/welcome/recover_key_manager.h"

#include "app/app_controller.h"
#include "device/dialogs.h"
#include "engine/core/runtime.h"
#include "engine/json/json.h"
#include "engine/reflection/reflect.h"
#include "screens/internal/forms.h"
#include "screens/welcome/dial_country.h"
#include "screens/welcome/sign_in_failure.h"
#include "server/account_records.h"

namespace VostDigital::TavioStudio {

REFLECT(RecoverKeyManager) {
  REFLECT_FIELD(email_TB);
  REFLECT_FIELD(sms_TB);
  REFLECT_FIELD(email_IF);
  REFLECT_FIELD(CCode_DD);
  REFLECT_FIELD(sms);
  REFLECT_FIELD(sendBtn);
  REFLECT_FIELD(errorTxt);
  REFLECT_FIELD(OnRecoverSuccess);
  REFLECT_FIELD(OnErrorUnknown);
  REFLECT_FIELD(OnRecoverError);
  REFLECT_FIELD(OnRecoverErrorDueNetwork);
  REFLECT_FIELD(OnBusyChanged);
  REFLECT_OPERATION(SendRecovery);
  REFLECT_OPERATION(ClearInputConfig);
}

void RecoverKeyManager::Start() {
  OnRecoverSuccess.AddListener(this, [this] { CloseRecoverPanel(); });
  for (const auto& toggle : {email_TB, sms_TB}) {
    toggle->OnValueChanged.AddListener(this, [this](bool) { GetOnToggle(); });
  }
  DialCountry::PopulateDropDown(*CCode_DD);
  DialCountry::SetRegionalDataLabel(*CCode_DD);
  IsFormReady();
}

InputField& RecoverKeyManager::areaCodeField() const {
  return *sms->children().at(1)->GetComponentInChildren<InputField>();
}

InputField& RecoverKeyManager::numberField() const {
  return *sms->children().at(2)->GetComponentInChildren<InputField>();
}

void RecoverKeyManager::IsFormReady() {
  email_IF->onValueChanged.AddListener(
      this, [this](const std::string& text) { sendBtn->setInteractable(!text.empty()); });
  for (InputField* field : {&areaCodeField(), &numberField()}) {
    field->onValueChanged.AddListener(this, [this](const std::string&) {
      sendBtn->setInteractable(!areaCodeField().text().empty() && !numberField().text().empty());
    });
  }
}

void RecoverKeyManager::GetOnToggle() {
  email_IF->sceneObject().SetActive(email_TB->isOn());
  sms->SetActive(sms_TB->isOn());
  // A drop-down that wakes shows the whole option.
  DialCountry::ShortContryCodeLabel(*CCode_DD->captionText, *CCode_DD);
  ClearInputConfig(false);
}

void RecoverKeyManager::ClearInputConfig(bool close) {
  errorTxt->SetActive(false);
  for (InputField* field : {email_IF.get(), &areaCodeField(), &numberField()}) field->setText("");
  if (!close) return;

  sceneObject().SetActive(false);
  sms_TB->SetState(false);
  email_TB->SetState(true);
}

void RecoverKeyManager::SendRecovery() { StartRoutine(Send()); }

Routine RecoverKeyManager::Send() {
  if (email_IF->sceneObject().activeInHierarchy()) {
    email_ = email_IF->text();
    phone_.clear();
  } else if (sms->activeInHierarchy()) {
    phone_ = Forms::DigitsOf(CCode_DD->captionText->text() + areaCodeField().text() +
                             numberField().text());
    email_.clear();
  }
  errorTxt->SetActive(false);
  co_await NextFrame();
  co_await WaitForEndOfFrame();

  OnBusyChanged.Invoke(true);
  AppController::Current().CallPlayerRecover(
      email_, phone_, [self = Ref(this)](std::int64_t code, const std::string& error) {
        if (self) self->HandleAnswer(code, error);
      });
}

void RecoverKeyManager::HandleAnswer(std::int64_t code, const std::string& error) {
  OnBusyChanged.Invoke(false);
  if (code == 200) {
    OnRecoverSuccess.Invoke();
    return Log::Message("email or phone sent successfully', status: 200");
  }

  Log::Error("{}", error);
  const auto body = Json::TryRead<AccountRecords::RecoverErrorObject>(error);
  if (code <= 0) {
    OnRecoverErrorDueNetwork.Invoke(SignInFailure::NetworkMessage());
  } else if (code == 400 || (code == 404 && body && body->code == "NOT_FOUND")) {
    OnRecoverError.Invoke(AppState::GetI18n(
        "app.recover.key.invalid.data",
        "No register found matching your information. Please check and try again."));
  } else if (code != 404) {
    OnErrorUnknown.Invoke();
  }
}

void RecoverKeyManager::CloseRecoverPanel() {
  Service<Dialogs>().Show(
      {AppState::GetI18n("app.recover.key.sent", "Register sent"),
       AppState::GetI18n("app.recover.key.sucess",
                         "Your password has been sent to your email or phone as requested."),
       {AppState::GetI18n("app.finish", "Finish")}});
  ClearInputConfig(true);
}

}  // namespace VostDigital::TavioStudio
