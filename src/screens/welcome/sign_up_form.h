#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/controls/button.h"
#include "engine/controls/input_field.h"
#include "foundation/scene/dynamic_events.h"

namespace VostDigital::TavioStudio {

// Registers a new learner. Every field that the scene shows must be filled.
class SignUpForm : public Component {
  REFLECTED(SignUpForm, Component)

 public:
  // Where the server has sent a code that the new account waits for.
  enum class ValidationType : std::uint32_t { NONE, EMAIL, SMS, BOTH };

  // Any may be null. Without a nickname field, the name serves as the nickname.
  struct Inputs {
    const InputField *name = nullptr, *nickname = nullptr, *gender = nullptr, *email = nullptr;
    const InputField *organization = nullptr, *sector = nullptr, *duty = nullptr;
  };

  // The second holds the rows of fields; the third is shown while the server is asked.
  Ref<SceneObject> signUpPanel, signupInputPanel, loadingPanel;
  Ref<InputField> nameInputField, nicknameInputField, genderInputField, emailInputField;
  Ref<InputField> organizationInputField, sectorInputField, dutyInputField;
  Ref<InputField> dayInputField, monthInputField, yearInputField;
  // Country code, area code and number.
  Ref<InputField> CCodeDD, dddInputField, phoneInputField;
  Ref<Button> confirmSignUpButton;
  // The caption of the date, and its colour while the date is refused.
  Ref<Text> birthDate;
  Color errorColor = ToColor({255, 0, 0, 255});

  // With the new account's user name and password. OnSignUpSuccess follows once the learner has
  // been told of any validation.
  Event<const std::string&, const std::string&> OnRegistered;
  Event<> OnSignUpBegin, OnSignUpSuccess, OnErrorUnknown;
  // A failure raises the first of these before any other.
  DynamicStringEvent OnSignUpError, OnSignUpErrorDueAlreadyExists, OnSignUpErrorDueInvalidEmail,
      OnSignUpErrorDueMissingFields;

  void Open();
  // Empties the form.
  void Close();
  void SignUp();
  // The phone and the date are always the form's own. Without a reference, the e-mail is that.
  void SignUpWithInputs(const Inputs& inputs, const std::string& userReference);

 protected:
  void Awake() override { captionColor_ = birthDate->color(); }

 private:
  // None, after telling the learner why, when the date is refused. Empty when it is incomplete.
  std::optional<std::string> CheckedBirthDate();
  void OnPlayerRegistered(std::int64_t code, const std::string& error);
  void ReportRefusal(std::int64_t code, const std::string& error) const;

  std::vector<Ref<InputField>> signUpInputs_;
  Color captionColor_;
};

}  // namespace VostDigital::TavioStudio
