/*
 * Formats a taxpayer number when its edit ends, and checks it on request by recomputing its last
 * two digits from the ones before them.
 */
#include "screens/cpf_validator_util.h"

#include "engine/reflection/reflect.h"
#include "foundation/text/strings.h"
#include "screens/internal/forms.h"

namespace VostDigital::TavioStudio {
namespace {

constexpr std::size_t kCpfDigits = 11;

// The weights fall from one more than the number of digits to 2. For 111444777 they run from 10
// and the sum is 162; 162 % 11 is 8, so the digit is 3. A rest of 0 or 1 would give 11 or 10,
// which is no single digit, and so counts as 0.
char CpfCheckDigit(std::string_view digits) {
  int sum = 0, weight = static_cast<int>(digits.size()) + 1;
  for (const char digit : digits) sum += (digit - '0') * weight--;
  const int rest = sum % 11;
  return static_cast<char>('0' + (rest < 2 ? 0 : 11 - rest));
}

std::string FormatCpf(std::string_view text) {
  std::string formatted;
  for (const char digit : Forms::DigitsOf(text).substr(0, kCpfDigits)) {
    // The sizes include the marks already written: nine digits and two points make 11. A short
    // number is formatted as far as it goes, "1234" as "123.4".
    if (formatted.size() == 3 || formatted.size() == 7) formatted += '.';
    if (formatted.size() == 11) formatted += '-';
    formatted += digit;
  }
  return formatted;
}

}  // namespace

REFLECT(CPFValidatorUtil) {
  REFLECT_FIELD(inputField);
  REFLECT_FIELD(OnValidate);
  REFLECT_FIELD(OnError);
  REFLECT_FIELD(OnEdited);
  REFLECT_OPERATION(Validate);
}

void CPFValidatorUtil::Awake() {
  inputField->onEndEdit.AddListener(this, [this](const std::string& text) {
    formatting_ = true;
    inputField->setText(FormatCpf(text));
    formatting_ = false;
  });
  inputField->onValueChanged.AddListener(this, [this](const std::string& /*text*/) {
    if (!formatting_) OnEdited.Invoke();
  });
}

bool CPFValidatorUtil::ValidateCPF(std::string_view cpf) {
  std::string digits(Trim(cpf));
  std::erase_if(digits, [](char character) { return character == '.' || character == '-'; });
  if (digits.size() != kCpfDigits || Forms::DigitsOf(digits) != digits) return false;
  // Eleven equal digits, such as 111.111.111-11, pass the sums below, so they are refused here.
  if (digits.find_first_not_of(digits.front()) == std::string::npos) return false;
  return digits[9] == CpfCheckDigit(digits.substr(0, 9)) &&
         digits[10] == CpfCheckDigit(digits.substr(0, 10));
}

}  // namespace VostDigital::TavioStudio
