#pragma once

#include <memory>
#include <string>

class QTranslator;

namespace VostDigital {

// The words that Qt draws itself, such as those of the file chooser, in the app's language. They
// are Qt's own translations, which the system keeps for each language; where it has none, they stay
// in Qt's English. A chooser that is open follows a change at once. The translations go with the
// runtime.
class ToolkitTexts {
 public:
  ToolkitTexts();
  ~ToolkitTexts();
  ToolkitTexts(const ToolkitTexts&) = delete;
  ToolkitTexts& operator=(const ToolkitTexts&) = delete;

  // A code such as "pt_BR"; empty for Qt's English.
  void Use(const std::string& languageCode);
  // Whose translations are in use; empty for none.
  const std::string& language() const { return language_; }

 private:
  std::unique_ptr<QTranslator> translator_;
  std::string asked_, language_;
};

}  // namespace VostDigital
