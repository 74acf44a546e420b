#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/app_state.h"

namespace VostDigital::TavioStudio {

// The app record, the language with its UI texts, and the template index. A local copy that cannot
// be read counts as missing, and one that cannot be written is done without; both are logged.
class AppLoader {
 public:
  explicit AppLoader(AppState& app) : app_(app) {}

  static std::string SystemLanguage();
  static Culture CultureOf(std::string_view languageCode);

  // The chosen language, else the stored one, else the build's.
  void RestoreLanguage(const std::optional<std::string>& chosen);
  void ChooseLanguage(const std::string& languageCode);
  // Before a data load in the current language.
  void PrepareLanguage();

  Routine Load();
  void SettleTexts(const std::string& languageCode);

 private:
  Routine LoadAppRecord();
  Routine LoadTexts(std::string languageCode);
  // Those packed with the installation, when neither the server nor the device has any, so that a
  // first start without a connection still speaks the language. They are not kept: the server's
  // take their place as soon as it answers.
  Routine UseInstalledTexts(std::string languageCode);
  void LoadTemplateIndex();
  // Null for none. What Qt draws itself follows them.
  void UseTexts(std::shared_ptr<I18n> texts, const std::string& languageCode);
  std::string TextsPath(const std::string& languageCode) const;
  bool isPacked() const;

  AppState& app_;
};

}  // namespace VostDigital::TavioStudio
