/*
 * Reads and fills input fields that may be absent, and cleans up the text taken from them.
 */
#include "screens/internal/forms.h"

namespace VostDigital::TavioStudio::Forms {

std::string TextOf(const InputField* field) { return field ? field->text() : std::string(); }

std::string TrimmedTextOf(const InputField* field) {
  std::string text = TextOf(field);
  // For a blank text the search gives npos, and npos + 1 wraps to 0, so everything is erased.
  text.erase(text.find_last_not_of(TrimChars) + 1);
  text.erase(0, text.find_first_not_of(TrimChars));
  return text;
}

void Fill(InputField* field, const std::string& text) {
  if (field) field->setText(text);
}

std::string DigitsOf(std::string_view text) {
  std::string digits(text);
  // Comparing with '0' and '9' does not depend on the locale: "(11) 98-7" gives "11987".
  std::erase_if(digits, [](char character) { return character < '0' || character > '9'; });
  return digits;
}

}  // namespace VostDigital::TavioStudio::Forms
