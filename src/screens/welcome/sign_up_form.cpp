#include "screens/welcome/sign_up_form.h"

#include <tuple>

#include "app/app_controller.h"
#include "device/dialogs.h"
#include "engine/core/runtime.h"
#include "engine/reflection/reflect.h"
#include "screens/internal/forms.h"
#include "screens/welcome/sign_in_failure.h"
#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio {
namespace {

constexpr int kMinimumAge = 10;

std::optional<DateTime> ParseBirthDate(const std::string& day, const std::string& month,
                                       const std::string& year) {
  const std::string all = day + month + year;
  if (day.size() != 2 || month.size() != 2 || year.size() != 4 || Forms::DigitsOf(all) != all) {
    return std::nullopt;
  }
  return DateTime::From({std::stoi(year), std::stoi(month), std::stoi(day)});
}

bool IsOldEnough(DateTime birth) {
  const DateTime::Parts born = birth.parts(), today = DateTime::Now().parts();
  return std::tuple(born.year + kMinimumAge, born.month, born.day) <=
         std::tuple(today.year, today.month, today.day);
}

std::string WhereTheCodeWent(SignUpForm::ValidationType validation) {
  switch (validation) {
    case SignUpForm::ValidationType::EMAIL:
      return AppState::GetI18n("app.signup.email.sent");
    case SignUpForm::ValidationType::SMS:
      return AppState::GetI18n("app.signup.sms.sent");
    case SignUpForm::ValidationType::BOTH:
      return AppState::GetI18n("app.signup.email.sms.sent");
    default:
      return {};
  }
}

}  // namespace

REFLECT(SignUpForm) {
  REFLECT_FIELD(signUpPanel);
  REFLECT_FIELD(signupInputPanel);
  REFLECT_FIELD(loadingPanel);
  REFLECT_FIELD(nameInputField);
  REFLECT_FIELD(nicknameInputField);
  REFLECT_FIELD(genderInputField);
  REFLECT_FIELD(emailInputField);
  REFLECT_FIELD(organizationInputField);
  REFLECT_FIELD(sectorInputField);
  REFLECT_FIELD(dutyInputField);
  REFLECT_FIELD(dayInputField);
  REFLECT_FIELD(monthInputField);
  REFLECT_FIELD(yearInputField);
  REFLECT_FIELD(CCodeDD);
  REFLECT_FIELD(dddInputField);
  REFLECT_FIELD(phoneInputField);
  REFLECT_FIELD(confirmSignUpButton);
  REFLECT_FIELD(birthDate);
  REFLECT_FIELD(errorColor);
  REFLECT_FIELD(OnSignUpBegin);
  REFLECT_FIELD(OnSignUpSuccess);
  REFLECT_FIELD(OnErrorUnknown);
  REFLECT_FIELD(OnSignUpError);
  REFLECT_FIELD(OnSignUpErrorDueAlreadyExists);
  REFLECT_FIELD(OnSignUpErrorDueInvalidEmail);
  REFLECT_FIELD(OnSignUpErrorDueMissingFields);
  REFLECT_OPERATION(Open);
  REFLECT_OPERATION(Close);
  REFLECT_OPERATION(SignUp);
}

void SignUpForm::Open() {
  signUpPanel->SetActive(true);
  for (InputField* field : signupInputPanel->GetComponentsInChildren<InputField>()) {
    if (std::ranges::count(signUpInputs_, field, &Ref<InputField>::get) > 0) continue;
    signUpInputs_.emplace_back(field);
    field->onValueChanged.AddListener(this, [this](const std::string&) {
      confirmSignUpButton->setInteractable(std::ranges::none_of(
          signUpInputs_, [](const InputField* input) { return input->text().empty(); }));
    });
  }
}

void SignUpForm::Close() {
  for (InputField* field : signUpInputs_) field->setText("");
  birthDate->setColor(captionColor_);
  signUpPanel->SetActive(false);
}

void SignUpForm::SignUp() {
  SignUpWithInputs({nameInputField, nicknameInputField, genderInputField, emailInputField,
                    organizationInputField, sectorInputField, dutyInputField},
                   "");
}

void SignUpForm::SignUpWithInputs(const Inputs& inputs, const std::string& userReference) {
  using Forms::TextOf, Forms::TrimmedTextOf;
  AppController* app = AppController::instance();
  if (!app) return Log::Error("Will not sign up because AppController is null.");

  const std::optional<std::string> born = CheckedBirthDate();
  if (!born) return birthDate->setColor(errorColor);
  if (isAwake()) birthDate->setColor(captionColor_);

  const std::string email = TrimmedTextOf(inputs.email);
  const std::string phone =
      Forms::DigitsOf(TextOf(CCodeDD) + TextOf(dddInputField) + TextOf(phoneInputField));
  OnSignUpBegin.Invoke();
  loadingPanel->SetActive(true);
  app->CallPlayerRegister(
      "", "", userReference.empty() ? email : userReference, TrimmedTextOf(inputs.name),
      TrimmedTextOf(inputs.nickname ? inputs.nickname : inputs.name), TrimmedTextOf(inputs.gender),
      phone, *born, email, TrimmedTextOf(inputs.organization), TrimmedTextOf(inputs.sector),
      TrimmedTextOf(inputs.duty), [self = Ref(this)](std::int64_t code, const std::string& error) {
        if (self) self->OnPlayerRegistered(code, error);
      });
}

std::optional<std::string> SignUpForm::CheckedBirthDate() {
  const std::string day = Forms::TrimmedTextOf(dayInputField);
  const std::string month = Forms::TrimmedTextOf(monthInputField);
  const std::string year = Forms::TrimmedTextOf(yearInputField);
  if (day.empty() || month.empty() || year.empty()) return "";

  std::string text = fmt::format("{}/{}/{}", day, month, year);
  const std::optional<DateTime> date = ParseBirthDate(day, month, year);
  if (date && IsOldEnough(*date)) return text;

  if (date) {
    Log::Error("Registration failed because {} is not an allowed date", text);
    OnSignUpError.Invoke(AppState::GetI18n("app.signup.error.age.restriction"));
  } else {
    Log::Error("Registration failed because {} is not a valid date", text);
    OnSignUpError.Invoke(AppState::GetI18n("app.signup.error.invalid.date"));
  }
  return std::nullopt;
}

void SignUpForm::OnPlayerRegistered(std::int64_t code, const std::string& error) {
  loadingPanel->SetActive(false);
  const auto account = RuntimeServerManager::registerResponse();
  if (code != 200 || !account) return ReportRefusal(code, error);

  OnRegistered.Invoke(account->username, account->password);
  const auto finish = [self = Ref(this)] {
    if (!self) return;
    self->Close();
    self->OnSignUpSuccess.Invoke();
  };
  const auto validation = static_cast<ValidationType>(account->validationType);
  if (validation == ValidationType::NONE) {
    Log::Message("No validation");
    finish();
  } else {
    Service<Dialogs>().Show(
        {AppState::GetI18n("app.signup"), WhereTheCodeWent(validation), {"ok", finish}});
  }
}

void SignUpForm::ReportRefusal(std::int64_t code, const std::string& error) const {
  Log::Error("{}", error);
  OnSignUpError.Invoke(SignInFailure::GeneralMessage());

  const std::string refusal = RefusalOf(error);
  if (code != 400) {
    OnErrorUnknown.Invoke();
  } else if (refusal == "PLAYER_ALREADY_REGISTERED") {
    OnSignUpErrorDueAlreadyExists.Invoke(AppState::GetI18n("app.signup.error.already.exists"));
  } else if (refusal == "INVALID_EMAIL") {
    OnSignUpErrorDueInvalidEmail.Invoke(AppState::GetI18n("app.signup.error.invalid.email"));
  } else if (refusal == "MISSING_OR_INVALID_FIELDS") {
    OnSignUpErrorDueMissingFields.Invoke(AppState::GetI18n("app.signup.error.missing.fields"));
  }
}

}  // namespace VostDigital::TavioStudio
