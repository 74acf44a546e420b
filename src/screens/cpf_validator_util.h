#pragma once

#include <string_view>

#include "engine/controls/input_field.h"

namespace VostDigital::TavioStudio {

// For a field that takes a Brazilian taxpayer number. When an edit ends, it writes the digits as
// 000.000.000-00.
class CPFValidatorUtil : public Component {
  REFLECTED(CPFValidatorUtil, Component)

 public:
  Ref<InputField> inputField;
  Event<> OnValidate, OnError;
  // The learner has changed the number, so that a verdict on it no longer holds. The formatting
  // at the end of an edit is no change.
  Event<> OnEdited;

  // By the two check digits, with or without the points and the hyphen.
  static bool ValidateCPF(std::string_view cpf);
  void Validate() const { (ValidateCPF(inputField->text()) ? OnValidate : OnError).Invoke(); }

 protected:
  void Awake() override;

 private:
  bool formatting_ = false;
};

}  // namespace VostDigital::TavioStudio
